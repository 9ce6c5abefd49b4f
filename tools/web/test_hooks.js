// The browser tests' functions on their own build of the page (zwackel-test.html): the state of
// the game, scripted steps and the sheets as uploaded (tools/web/test_hooks.h). Loaded after the
// page's own script, which defines Module.
"use strict";
window.zwackelStateText = () => UTF8ToString(Module._zwackel_state());
window.zwackelState = () => JSON.parse(zwackelStateText());
window.zwackelStep = (script) => {
  const size = lengthBytesUTF8(script) + 1;
  const text = Module._malloc(size);
  stringToUTF8(script, text, size);
  try {
    return Module._zwackel_step(text);
  } finally {
    Module._free(text);
  }
};
window.zwackelPendingSteps = () => Module._zwackel_pending_steps();
window.zwackelRecordedStates = () =>
  UTF8ToString(Module._zwackel_recorded_states()).split("\n").filter((line) => line !== "");
window.zwackelUploadedSheet = (sprites, smoothed) => {
  const start = Module._zwackel_uploaded_sheet(sprites ? 1 : 0, smoothed ? 1 : 0);
  const bytes = Module.HEAPU8.subarray(start, start + Module._zwackel_uploaded_sheet_size());
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
};
window.zwackelRun = (steps) => Module._zwackel_run(steps);
window.zwackelRecording = () => UTF8ToString(Module._zwackel_recording());
