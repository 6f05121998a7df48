// The page's side of the calculators: it hands the field texts, exactly as
// they stand, to the WebAssembly core and shows the text that comes back.
// No number is parsed, computed or formatted here.
//
// Each form shows its last result in its status line. An invalid input or a
// fault shows its message under it and leaves the last result standing, as
// the windows leave their button's caption.
"use strict";

(function () {
  function calculateIn(form, core) {
    const fields = Array.from(form.querySelectorAll("input"), (input) => input.value);
    const result = form.querySelector(".result");
    const message = form.querySelector(".message");
    let outcome;
    try {
      outcome = core.calculate(form.dataset.calculator, fields);
    } catch (error) {
      // Not an outcome of the calculator: the module itself failed (out of
      // memory, say). Say so in place rather than not at all.
      outcome = { kind: "error", text: String(error) };
    }
    if (outcome.kind === "result") {
      result.textContent = outcome.text;
      message.textContent = "";
    } else {
      // Emptied first so that the same message twice is announced twice.
      message.textContent = "";
      message.textContent = outcome.text;
    }
  }

  function selectOnKeyboardFocus(input) {
    // As in the windows: Tab into a field selects its text, a click or a
    // tap only places the caret.
    // A tap focuses the field only after the pointer has left it again, so
    // the time of the last press tells the two apart.
    let pressedAt = -Infinity;
    input.addEventListener("pointerdown", (event) => { pressedAt = event.timeStamp; });
    input.addEventListener("focus", (event) => {
      if (event.timeStamp - pressedAt > 1000) input.select();
    });
  }

  function start(core) {
    for (const form of document.querySelectorAll("form[data-calculator]")) {
      // A submit is the button (pointer, touch, Enter or Space on it) or
      // Enter in any field.
      form.addEventListener("submit", (event) => {
        event.preventDefault();
        calculateIn(form, core);
      });
      form.querySelector("button").disabled = false;
    }
    document.documentElement.dataset.ready = "true";
    performance.mark("lccalc-ready");
  }

  function installWhenServed() {
    // Opened from disk, the page has neither; served, it installs and
    // then works with the network off.
    if (!location.protocol.startsWith("http")) return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    const touchIcon = document.createElement("link");
    touchIcon.rel = "apple-touch-icon";
    touchIcon.href = "icons/lccalc-192.png";
    document.head.append(touchIcon);
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
  }

  for (const input of document.querySelectorAll("form[data-calculator] input")) selectOnKeyboardFocus(input);
  installWhenServed();
  createLccalcCore().then(start, (error) => {
    for (const message of document.querySelectorAll("form .message")) message.textContent = String(error);
  });
})();
