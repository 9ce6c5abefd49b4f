// Serves one folder on 127.0.0.1, for the browser build (web.sh --serve), its tests and its
// benchmarks, which may ask for a slow network: each answer waits `latencyMs` and its body comes
// at `bytesPerSecond`.
//   node tools/web/serve.mjs FOLDER [PORT]   (port 0 or none: any free port)
// Prints the address of zwackel.html and serves until stopped.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import process from 'node:process';
import { pathToFileURL } from 'node:url';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',  // the browser compiles it while it downloads only with this type
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.wav': 'audio/wav',
  '.webmanifest': 'application/manifest+json',
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function startStaticServer(folder, port = 0, { latencyMs = 0, bytesPerSecond } = {}) {
  const root = path.resolve(folder);
  // All answers share the one line: each slice of a body waits until the line is free.
  let lineFreeAt = 0;
  async function sendPaced(response, body) {
    const slice = Math.max(1, Math.round(bytesPerSecond / 50));
    for (let at = 0; at < body.length; at += slice) {
      const part = body.subarray(at, at + slice);
      const now = Date.now();
      lineFreeAt = Math.max(now, lineFreeAt) + (part.length * 1000) / bytesPerSecond;
      await sleep(lineFreeAt - now);
      response.write(part);
    }
    response.end();
  }
  const server = http.createServer(async (request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (urlPath === '/favicon.ico') {
      response.writeHead(204).end();
      return;
    }
    const file = path.join(root, urlPath === '/' ? 'zwackel.html' : urlPath);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await fs.readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    if (latencyMs > 0) await sleep(latencyMs);
    const type = contentTypes[path.extname(file)] ?? 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store',
                              'Content-Length': body.length });
    if (bytesPerSecond) await sendPaced(response, body);
    else response.end(body);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  // Closing drops the connections the browser keeps open too: after it, nothing is answered.
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tools/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await startStaticServer(folder, Number(port ?? 0));
  console.log(`Zwackel: ${server.url}zwackel.html  (Ctrl+C stops the server)`);
}
