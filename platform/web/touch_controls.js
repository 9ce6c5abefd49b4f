// The page's touch overlay (zwackel.html): hidden until the first touch, then a walking pad and
// buttons that hold the game's keys as the keyboard's keys would. Each button names the browser
// key it stands for (data-code); the game numbered those keys (window.zwackelGameCodes) and
// takes a finger's keys through Module._zwackel_touch, into the same key state as the keyboard.
// Several fingers at once each hold their own keys; a key two fingers hold is held until the
// last lets go.
"use strict";
(() => {
  const play = document.getElementById("play");
  const pad = document.getElementById("pad");
  // The pad's eight ways, clockwise from east (y grows downwards): a diagonal is two keys held,
  // as W and D together on the keyboard.
  const kWays = [["KeyD"], ["KeyD", "KeyS"], ["KeyS"], ["KeyS", "KeyA"], ["KeyA"],
                 ["KeyA", "KeyW"], ["KeyW"], ["KeyW", "KeyD"]];
  // Near the pad's centre a finger holds nothing, so that it can rest there.
  const kRestingRadius = 0.15;

  const fingers = new Map();  // pointer id -> {codes: Set, element}
  const holders = new Map();  // browser key code -> how many fingers hold it

  function tellGame(code, down) {
    const index = window.zwackelGameCodes ? window.zwackelGameCodes.indexOf(code) : -1;
    if (index >= 0 && Module._zwackel_touch) Module._zwackel_touch(index, down ? 1 : 0);
  }

  // Sets the keys finger `id` holds, pressing and letting go of what changed.
  function hold(id, element, codes) {
    const before = fingers.has(id) ? fingers.get(id).codes : new Set();
    for (const code of codes) {
      if (before.has(code)) continue;
      holders.set(code, (holders.get(code) || 0) + 1);
      if (holders.get(code) === 1) tellGame(code, true);
    }
    for (const code of before) {
      if (codes.has(code)) continue;
      holders.set(code, holders.get(code) - 1);
      if (holders.get(code) === 0) {
        holders.delete(code);
        tellGame(code, false);
      }
    }
    if (codes.size > 0) fingers.set(id, { codes: codes, element: element });
    else fingers.delete(id);
    showHeld();
  }

  function showHeld() {
    const heldElements = new Set(Array.from(fingers.values(), (finger) => finger.element));
    for (const element of play.querySelectorAll("#pad, #buttons button")) {
      element.classList.toggle("held", heldElements.has(element));
    }
  }

  function padWay(event) {
    const box = pad.getBoundingClientRect();
    const dx = event.clientX - (box.left + box.width / 2);
    const dy = event.clientY - (box.top + box.height / 2);
    if (Math.hypot(dx, dy) < kRestingRadius * box.width) return new Set();
    const way = Math.round(Math.atan2(dy, dx) / (Math.PI / 4));
    return new Set(kWays[(way + 8) % 8]);
  }

  // A finger keeps the control it came down on, wherever it slides: the pad follows it.
  function controlOf(event) {
    if (pad.contains(event.target)) return pad;
    return event.target.closest ? event.target.closest("#buttons button[data-code]") : null;
  }

  play.addEventListener("pointerdown", (event) => {
    if (event.target.id === "touch-help") {
      zwackelShowHelp(!zwackelHelpShown);
      return;
    }
    const control = controlOf(event);
    if (!control) return;
    event.preventDefault();
    if (control.setPointerCapture) control.setPointerCapture(event.pointerId);
    hold(event.pointerId, control, control === pad ? padWay(event) : new Set([control.dataset.code]));
  });
  play.addEventListener("pointermove", (event) => {
    const finger = fingers.get(event.pointerId);
    if (finger && finger.element === pad) hold(event.pointerId, pad, padWay(event));
    else if (!finger && event.buttons && controlOf(event) === pad) {
      hold(event.pointerId, pad, padWay(event));  // back from the centre, where it held nothing
    }
  });
  for (const type of ["pointerup", "pointercancel"]) {
    play.addEventListener(type, (event) => hold(event.pointerId, null, new Set()));
  }
  // No long-press menu, no text selection, no double-tap zoom on the picture and the controls.
  for (const type of ["contextmenu", "selectstart", "dblclick"]) {
    play.addEventListener(type, (event) => event.preventDefault());
  }

  // When the page loses the focus the game forgets every key held (as for the keyboard), so
  // the fingers' keys are forgotten here too, without telling the game anything.
  function forget() {
    fingers.clear();
    holders.clear();
    showHeld();
  }
  window.addEventListener("blur", forget);
  document.addEventListener("visibilitychange", () => { if (document.hidden) forget(); });

  // The overlay appears with the first touch anywhere and stays; keyboard and mouse players
  // never see it.
  function showOverlay(event) {
    if (event.pointerType !== "touch" || document.body.classList.contains("touch")) return;
    document.body.classList.add("touch");
    if (window.zwackelFit) zwackelFit();
  }
  window.addEventListener("pointerdown", showOverlay, true);
})();
