// The keys: the browser's key presses, pastes and an on-screen keyboard's input
// made into the PC keyboard's codes, queued for the program, which takes them
// (page.cpp) one at a time or waits for one.
Zeb.keys = (() => {
  // Codes shared with page.cpp.
  const NO_KEY = -1;
  const BREAK = -2;
  const GO_TO = -100;  // minus the index of a program

  // Scan codes of the keys without a character.
  const SCAN = {
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    F11: 133, F12: 134, Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77,
    End: 79, ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83
  };
  // Tab is the browser's: it moves between the page's controls, never into a trap.
  const NAMED = { Enter: 13, Backspace: 8, Escape: 27 };
  const CONTROL = { h: 8, m: 13, '[': 27 };
  const has = (table, key) => Object.prototype.hasOwnProperty.call(table, key);

  let typist;
  const keys = [];         // typed and not yet taken, in order
  let interruption = null; // BREAK or GO_TO - index, ahead of every key
  let wake = null;         // resolves the program's wait for a key
  let alarm = null;        // ends the program's pause early (Ctrl-C, another program)
  let restart = null;      // resolves the wait after the tutorial has ended
  let pasteRest = '';      // the part of a paste not yet turned into keys
  let afterCR = false;     // the last character typed was a CR (an LF after it is the same line end)
  let draining = false;    // typed input is being dropped until typing pauses
  let lastArrival = 0;     // when the last key came
  let lastBreath = 0;      // when the program last let the page run
  // The browser tells a key pressed from a key held down (the event's repeat
  // flag), which a terminal cannot: a key pressed anew is marked in the queue, and
  // once the program has taken the rest of a press (keyWithin, after a printout),
  // the repeats of that key are dropped until another key goes down.
  const PRESSED = 0x10000; // on a key in the queue: a key pressed anew, not a repeat nor pasted
  let held = null;         // the key whose press the program has taken the rest of
  let lastTaken = null;    // the key the program took last

  // A paste becomes keys this many characters at a time, and the program takes
  // keys for at most this long before the page gets a turn: the page stays
  // responsive however much is pasted.
  const PASTE_BATCH = 4096;
  const BREATH_MS = 25;
  // A discard waits for typing to pause this long (or gives up after a second),
  // as the terminal edition does.
  const QUIET_MS = 30;
  const GIVE_UP_MS = 1000;

  function clearQueue() {
    keys.length = 0;
    pasteRest = '';
  }
  function deliver(code, pressed) {
    if (restart) {
      const r = restart;
      restart = null;
      r(code <= GO_TO ? GO_TO - code : 0);
      return;
    }
    if (code < 0) {
      held = null;
      interruption = code;
      clearQueue();
    } else {
      lastArrival = Date.now();
      if (draining) return;
      keys.push(pressed ? code | PRESSED : code);
    }
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
    if (code < 0 && alarm) {
      const a = alarm;
      alarm = null;
      a();
    }
  }
  function takeInterruption() {
    const code = interruption;
    interruption = null;
    return code;
  }

  const plain = (e) => !e.ctrlKey && !e.altKey && !e.metaKey;
  const altGraph = (e) => e.getModifierState && e.getModifierState('AltGraph');
  // The code of a key press, 'copy' for Ctrl-C over selected text, or null for a
  // key the PC keyboard does not give (or that belongs to the browser).
  function codeOf(e) {
    const k = e.key;
    const altGr = altGraph(e);
    const ctrlAlone = e.ctrlKey && !altGr && !e.altKey && !e.metaKey;
    if (ctrlAlone && (k === 'c' || k === 'C')) {
      const sel = window.getSelection();
      return sel && !sel.isCollapsed && String(sel).length ? 'copy' : BREAK;
    }
    // The control keys that give a character in a terminal give it here too:
    // Ctrl-H is Backspace, Ctrl-M Enter, Ctrl-[ Esc.
    if (ctrlAlone && has(CONTROL, k.toLowerCase())) return CONTROL[k.toLowerCase()];
    // Alt with a character, or with a key that gives one in a terminal (Enter,
    // Backspace, Esc), is Esc and that character, as a terminal sends it.
    if (e.altKey && !altGr && !e.ctrlKey && !e.metaKey && (k.length === 1 || has(NAMED, k))) {
      const a = k.length === 1 ? k.charCodeAt(0) : NAMED[k];
      return (a >= 32 && a <= 126) || NAMED[k] === a ? [27, a] : null;
    }
    // Other shortcuts are the browser's; AltGr typing a character is not one.
    if (((e.ctrlKey || e.altKey) && !altGr) || e.metaKey) return null;
    if (k.length === 1) {
      const c = k.charCodeAt(0);
      return c >= 32 && c <= 126 ? c : null;
    }
    if (has(NAMED, k)) return NAMED[k];
    if (has(SCAN, k)) return 0x100 | SCAN[k];
    return null;
  }

  // The page's own controls (the record) take their keys themselves, and while the
  // record's dialog is open no key goes to the program behind it.
  const dialogOpen = () => document.querySelector('dialog[open]') !== null;
  function onControl(e) {
    const t = e.target;
    if (dialogOpen()) return true;
    return t && t.closest && t !== typist && t.closest('#controls, dialog') !== null;
  }

  // Page Up and Page Down, which no screen of the program takes, scroll a page
  // larger than the window (the Text size) a window at a time, down and up, and
  // with Alt sideways: a student without a pointer reaches every cell that way.
  // The next key the program takes brings the cursor back.
  const SCROLLING = { PageUp: -1, PageDown: 1 };
  function scrolled(e) {
    if (!Zeb.screen.tall() || !has(SCROLLING, e.key) || e.ctrlKey || e.metaKey || e.shiftKey) return false;
    e.preventDefault();
    const box = Zeb.screen.element().getBoundingClientRect();
    const cell = e.altKey ? box.width / 80 : box.height / 25;
    const step = SCROLLING[e.key] * Math.max((e.altKey ? window.innerWidth : window.innerHeight) - cell, cell);
    // The page scrolls down in the window, sideways in the body (see the style sheet).
    if (e.altKey) document.body.scrollBy(step, 0);
    else window.scrollBy(0, step);
    return true;
  }
  const REVIEWING = { ArrowLeft: true, ArrowRight: true, Home: true, End: true };
  const upper = (code) => (code >= 97 && code <= 122 ? code - 32 : code);
  function onKeyDown(e) {
    if (e.isComposing || onControl(e) || scrolled(e)) return;
    const code = codeOf(e);
    if (code === null || code === 'copy') return;
    // F11 and F12 still go to the browser as well (full screen, its tools), and
    // the keys that move through a text move through the answer in the field (a
    // screen reader says each letter there): the program takes a line at its end.
    if (e.key !== 'F11' && e.key !== 'F12' && !(REVIEWING[e.key] && e.target === typist && plain(e))) e.preventDefault();
    afterCR = false;
    const codes = Array.isArray(code) ? code : [code];
    if (!e.repeat) held = null;
    else if (held !== null && codes[0] >= 0 && upper(codes[0]) === held) return;  // the rest of a press already taken
    for (const c of codes) deliver(c, !e.repeat);
  }

  // Pasted text arrives as typed keys, after any paste still being typed; a line
  // end (CR LF, CR or LF) is one Enter, also when a batch ends between its CR and LF.
  function typeText(text) {
    const idle = pasteRest.length === 0;
    pasteRest += text;
    if (idle) typeBatch();
  }
  function typeBatch() {
    const batch = pasteRest.slice(0, PASTE_BATCH);
    pasteRest = pasteRest.slice(batch.length);
    for (let i = 0; i < batch.length; ++i) {
      const c = batch.charCodeAt(i);
      const cr = afterCR;
      afterCR = c === 13;
      if (c === 13 || (c === 10 && !cr)) deliver(13);
      else if (c === 9 || (c >= 32 && c <= 126)) deliver(c);
    }
    if (pasteRest.length) setTimeout(typeBatch, 0);
  }

  // Resolves once a discard is over: what comes until typing pauses is dropped,
  // the rest of a paste with it.
  function drained() {
    if (!draining) return Promise.resolve();
    const giveUp = Date.now() + GIVE_UP_MS;
    return new Promise((resolve) => {
      (function look() {
        const busy = keys.length > 0 || pasteRest.length > 0;
        clearQueue();
        const now = Date.now();
        if (interruption !== null || now > giveUp || (!busy && now - lastArrival >= QUIET_MS)) {
          draining = false;
          resolve();
        } else {
          setTimeout(look, QUIET_MS);
        }
      })();
    });
  }

  function onPaste(e) {
    if (onControl(e)) return;
    const text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    e.preventDefault();
    if (!restart) typeText(text);
  }

  // An on-screen keyboard types into the text field. The field holds the answer as
  // the screen shows it, so each input is set back to that at once and the echo
  // follows.
  // An input method that composes a word (as most phone keyboards do) changes the
  // field's text as a whole, again and again, until the word is done: the program
  // gets what changed each time, as Backspaces and letters, so that the screen
  // shows the word as it grows and ends with the word once.
  let composed = null;  // the field's text as the program has it, while composing
  const printable = (text) => text.replace(/[^\t\x20-\x7e]/g, '');
  function compose() {
    const now = printable(typist.value);
    let same = 0;
    while (same < composed.length && same < now.length && composed.charCodeAt(same) === now.charCodeAt(same)) ++same;
    for (let i = same; i < composed.length; ++i) deliver(8);
    typeText(now.slice(same));
    composed = now;
  }
  function onCompositionEnd() {
    if (composed === null) return;
    compose();
    composed = null;
    Zeb.reader.showAnswer();
  }
  function onInput(e) {
    if (composed !== null) compose();
    else if (e.inputType === 'deleteContentBackward') deliver(8);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') deliver(13);
    else if (e.data) typeText(e.data);
    if (composed === null) Zeb.reader.showAnswer();
  }

  // A click or tap anywhere gives the keys back to the tutorial (and brings up an
  // on-screen keyboard), unless it is on one of the page's own controls.
  function onTap(e) {
    const sel = window.getSelection();
    if (sel && !sel.isCollapsed) return;  // the student is selecting text
    if (dialogOpen()) return;
    if (e.target !== typist && e.target.closest && e.target.closest('a, button, input, select, label, dialog')) return;
    typist.focus({ preventScroll: true });
  }

  function setUp() {
    typist = Zeb.screen.field();
    document.addEventListener('keydown', onKeyDown);
    if (typeof Module === 'object' && Module.earlyKeys) Module.earlyKeys().forEach(onKeyDown);
    document.addEventListener('paste', onPaste);
    typist.addEventListener('compositionstart', () => { composed = printable(typist.value); });
    typist.addEventListener('compositionend', onCompositionEnd);
    typist.addEventListener('input', onInput);
    // Back in the field (from the controls, say), the page that scrolls shows the cursor.
    typist.addEventListener('focus', Zeb.screen.showCursor);
    document.addEventListener('click', onTap);
  }

  // The program's side (ZebPage): a key at once, or NO_KEY when there is none, a
  // discard is still going on, or the program has kept the page from running for
  // long enough: then it waits.
  function takeKey() {
    if (interruption !== null) {
      const code = takeInterruption();
      Zeb.reader.took(code);
      return code;
    }
    if (draining || !keys.length || Date.now() - lastBreath > BREATH_MS) return NO_KEY;
    lastTaken = keys.shift() & ~PRESSED;
    Zeb.reader.took(lastTaken);
    return lastTaken;
  }
  function waitKey() {
    Zeb.reader.settle();
    return drained().then(() => new Promise((resolve) => {
      const take = () => {
        lastBreath = Date.now();
        resolve(takeKey());
      };
      // Keys already there are taken after the page has had its turn.
      if (keys.length || interruption !== null) setTimeout(take, 0);
      else wake = take;
    }));
  }
  // The next key without taking it, waiting up to `ms` for one (a printout
  // still to go to the dialog counts as the moment it goes); NO_KEY when none
  // came, or when the next is a key pressed anew: the program asks this to take
  // the rest of the press of the key it took last (its repeats, a paste of it),
  // and a new press is never part of it. Ctrl-C or another program is taken and
  // given instead.
  function keyWithin(ms) {
    if (lastTaken !== null) held = upper(lastTaken);
    return Promise.all([drained(), Zeb.printing.done()]).then(() => new Promise((resolve) => {
      let timer = null;
      const look = () => {
        if (timer !== null) clearTimeout(timer);
        wake = null;
        lastBreath = Date.now();
        if (interruption !== null) resolve(takeInterruption());
        else resolve(keys.length && !(keys[0] & PRESSED) ? keys[0] : NO_KEY);
      };
      if (keys.length || interruption !== null) return setTimeout(look, 0);
      wake = look;
      timer = setTimeout(() => { timer = null; look(); }, ms);
    }));
  }
  // Keys typed meanwhile stay queued; Ctrl-C or another program ends the pause.
  function sleep(ms) {
    Zeb.reader.settle();
    return drained().then(() => new Promise((resolve) => {
      const timer = setTimeout(() => {
        alarm = null;
        lastBreath = Date.now();
        resolve(NO_KEY);
      }, ms);
      alarm = () => {
        clearTimeout(timer);
        resolve(takeInterruption());
      };
    }));
  }
  // After the tutorial has ended: resolves with the index of the program to start
  // (0, the main menu, for any key).
  function afterEnd() {
    return new Promise((resolve) => { restart = resolve; });
  }
  // The tutorial has ended: nothing typed before counts.
  function reset() {
    clearQueue();
    draining = false;
    interruption = null;
  }

  return {
    setUp, takeKey, waitKey, keyWithin, sleep, afterEnd, reset,
    composing: () => composed !== null,
    // Keys typed ahead (or a paste) still to come.
    pending: () => keys.length > 0 || pasteRest.length > 0 || interruption !== null,
    ended: () => restart !== null,
    // Another program starts (the address named it).
    goTo(index) { deliver(GO_TO - index); },
    // A program starts: the rest of a press before it is no part of its keys.
    started() { held = null; },
    // Drops what has been typed and not taken, and, at the next wait, what comes
    // until typing pauses.
    discard() {
      clearQueue();
      draining = true;
    },
    waitingKeys: () => keys.length > 0 && interruption === null,
    // A program start hands on at most `most` keys typed ahead, as the terminal
    // edition does; what is not typed yet of a paste goes on arriving.
    keep(most) { if (keys.length > most) keys.length = most; },
    // True while the program waits, for a key or in a pause, with no key left to take.
    waiting: () => (wake !== null || alarm !== null) && keys.length === 0 && pasteRest.length === 0
  };
})();
