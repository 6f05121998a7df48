// Runs before the calculators' script, in syntax that any browser reads:
// where the browser cannot run the calculators, the page says why and names
// the browsers that can, instead of waiting for a module that never starts.
// They need WebAssembly with exception handling (the module's, as the core
// reports faults by throwing), compiled under the page's policy, which
// allows it by 'wasm-unsafe-eval': a browser that does not know that
// keyword refuses to compile any module.
(function () {
  "use strict";
  // A function whose body is one try block: valid only where exception
  // handling is known.
  var tryBlock = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 7, 1, 5, 0, 6, 64, 11, 11];
  var empty = [0, 97, 115, 109, 1, 0, 0, 0];

  function canRun() {
    try {
      if (typeof WebAssembly !== "object" || !WebAssembly.validate(new Uint8Array(tryBlock))) return false;
      new WebAssembly.Module(new Uint8Array(empty));
      return true;
    } catch (error) {
      return false;
    }
  }

  if (canRun()) return;
  document.documentElement.setAttribute("data-unsupported", "true");
  var note = document.querySelector(".unsupported");
  if (note) note.hidden = false;
})();
