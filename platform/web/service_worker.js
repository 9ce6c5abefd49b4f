// The page's service worker (zwackel-sw.js in the build): it keeps every file of one build of the
// page in a cache named after that build, so that a visit without a network still starts the
// game. The page itself is asked of the network first, so that a new build is played on the
// very next visit; it asks for each of its other files under its build's name, which the cache
// answers at once. A new build's worker takes over as soon as it has kept its files, and throws
// away the caches of the builds before. The build writes its name and its files into the marks
// below (platform/web/stamp_page.cmake).
"use strict";
const kCache = "zwackel-@ZW_BUILD@";
const kFiles = [@ZW_FILES@];
const kPage = "zwackel.html";
// How long the network may take to answer for the page before the kept one is shown.
const kPatienceMs = 4000;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("zwackel-") &&
                                                        name !== kCache)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

async function keptPage() {
  return (await caches.open(kCache)).match(kPage);
}

async function pageFromNetworkOrKept(request) {
  const network = fetch(request);
  const late = new Promise((resolve) => setTimeout(resolve, kPatienceMs, null));
  try {
    const answer = await Promise.race([network, late]);
    if (answer) return answer;
  } catch {
    // No network: the kept page.
  }
  return (await keptPage()) || network;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  if (request.mode === "navigate") {
    event.respondWith(pageFromNetworkOrKept(request));
    return;
  }
  event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
});
