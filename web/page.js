// The page's half of the web platform (screen/web/page.cpp calls into it): the
// 25 rows of text, the cursor, the keys, the address bar, the print dialog, and
// what a screen reader says.
var ZebPage = (function () {
  'use strict';

  // Codes shared with page.cpp.
  var NO_KEY = -1;
  var BREAK = -2;
  var GO_TO = -100;  // minus the index of a program

  // Scan codes of the keys without a character.
  var SCAN = {
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    F11: 133, F12: 134, Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77,
    End: 79, ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83
  };
  // Tab is the browser's: it moves between the page's controls, never into a trap.
  var NAMED = { Enter: 13, Backspace: 8, Escape: 27 };
  var CONTROL = { h: 8, m: 13, '[': 27 };

  var screen, rows = [], cursor, banner, failureLine, printout, typist;
  var controls, clearToggle, sizeChoice, practiceToggle, measurer;
  var programs = [];       // {path, name, title}, in the order of the site's table
  var current = -1;
  var OURS = { tutorial: true };  // the state of each history entry that the page makes
  var keys = [];           // typed and not yet taken, in order
  var interruption = null; // BREAK or GO_TO - index, ahead of every key
  var wake = null;         // resolves the program's wait for a key
  var alarm = null;        // ends the program's pause early (Ctrl-C, another program)
  var restart = null;      // resolves the wait after the tutorial has ended
  var pasteRest = '';      // the part of a paste not yet turned into keys
  var afterCR = false;     // the last character typed was a CR (an LF after it is the same line end)
  var draining = false;    // typed input is being dropped until typing pauses
  var lastArrival = 0;     // when the last key came
  var lastBreath = 0;      // when the program last let the page run
  var printing = Promise.resolve();  // settles once the last printout has gone to the dialog
  // The browser tells a key pressed from a key held down (the event's repeat
  // flag), which a terminal cannot: a key pressed anew is marked in the queue, and
  // once the program has taken the rest of a press (keyWithin, after a printout),
  // the repeats of that key are dropped until another key goes down.
  var PRESSED = 0x10000;   // on a key in the queue: a key pressed anew, not a repeat nor pasted
  var held = null;         // the key whose press the program has taken the rest of
  var lastTaken = null;    // the key the program took last

  // A paste becomes keys this many characters at a time, and the program takes
  // keys for at most this long before the page gets a turn: the page stays
  // responsive however much is pasted.
  var PASTE_BATCH = 4096;
  var BREATH_MS = 25;
  // A discard waits for typing to pause this long (or gives up after a second),
  // as the terminal edition does.
  var QUIET_MS = 30;
  var GIVE_UP_MS = 1000;

  function deliver(code, pressed) {
    if (restart) {
      var r = restart;
      restart = null;
      r(code <= GO_TO ? GO_TO - code : 0);
      return;
    }
    if (code < 0) {
      held = null;
      interruption = code;
      keys.length = 0;
      pasteRest = '';
    } else {
      lastArrival = Date.now();
      if (draining) return;
      keys.push(pressed ? code | PRESSED : code);
    }
    if (wake) {
      var w = wake;
      wake = null;
      w();
    }
    if (code < 0 && alarm) {
      var a = alarm;
      alarm = null;
      a();
    }
  }

  // The code of a key press, 'copy' for Ctrl-C over selected text, or null for a
  // key the PC keyboard does not give (or that belongs to the browser).
  function codeOf(e) {
    var k = e.key;
    var altGr = e.getModifierState && e.getModifierState('AltGraph');
    if (e.ctrlKey && !altGr && !e.altKey && !e.metaKey && (k === 'c' || k === 'C')) {
      var sel = window.getSelection();
      return sel && !sel.isCollapsed && String(sel).length ? 'copy' : BREAK;
    }
    // The control keys that give a character in a terminal give it here too:
    // Ctrl-H is Backspace, Ctrl-M Enter, Ctrl-[ Esc.
    if (e.ctrlKey && !altGr && !e.altKey && !e.metaKey && CONTROL.hasOwnProperty(k.toLowerCase()))
      return CONTROL[k.toLowerCase()];
    // Alt with a character, or with a key that gives one in a terminal (Enter,
    // Backspace, Esc), is Esc and that character, as a terminal sends it.
    if (e.altKey && !altGr && !e.ctrlKey && !e.metaKey && (k.length === 1 || NAMED.hasOwnProperty(k))) {
      var a = k.length === 1 ? k.charCodeAt(0) : NAMED[k];
      return (a >= 32 && a <= 126) || NAMED[k] === a ? [27, a] : null;
    }
    // Other shortcuts are the browser's; AltGr typing a character is not one.
    if (((e.ctrlKey || e.altKey) && !altGr) || e.metaKey) return null;
    if (k.length === 1) {
      var c = k.charCodeAt(0);
      return c >= 32 && c <= 126 ? c : null;
    }
    if (NAMED.hasOwnProperty(k)) return NAMED[k];
    if (SCAN.hasOwnProperty(k)) return 0x100 | SCAN[k];
    return null;
  }

  // The page's own controls (the record) take their keys themselves, and while the
  // record's dialog is open no key goes to the program behind it.
  function dialogOpen() { return document.querySelector('dialog[open]') !== null; }
  function onControl(e) {
    var t = e.target;
    if (dialogOpen()) return true;
    return t && t.closest && t !== typist && t.closest('#controls, dialog') !== null;
  }

  var REVIEWING = { ArrowLeft: true, ArrowRight: true, Home: true, End: true };
  // Page Up and Page Down, which no screen of the program takes, scroll a page
  // larger than the window (the Text size) a window at a time, down and up, and
  // with Alt sideways: a student without a pointer reaches every cell that way.
  // The next key the program takes brings the cursor back.
  var SCROLLING = { PageUp: -1, PageDown: 1 };
  function onKeyDown(e) {
    if (e.isComposing || onControl(e)) return;
    if (tall && SCROLLING.hasOwnProperty(e.key) && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
      e.preventDefault();
      var box = screen.getBoundingClientRect();
      var cell = e.altKey ? box.width / 80 : box.height / 25;
      var step = SCROLLING[e.key] * Math.max((e.altKey ? window.innerWidth : window.innerHeight) - cell, cell);
      // The page scrolls down in the window, sideways in the body (see the style sheet).
      if (e.altKey) document.body.scrollBy(step, 0);
      else window.scrollBy(0, step);
      return;
    }
    var code = codeOf(e);
    if (code === null || code === 'copy') return;
    // F11 and F12 still go to the browser as well (full screen, its tools), and
    // the keys that move through a text move through the answer in the field (a
    // screen reader says each letter there): the program takes a line at its end.
    if (e.key !== 'F11' && e.key !== 'F12' && !(REVIEWING[e.key] && e.target === typist && !e.ctrlKey && !e.altKey && !e.metaKey)) {
      e.preventDefault();
    }
    afterCR = false;
    var first = Array.isArray(code) ? code[0] : code;
    if (!e.repeat) held = null;
    else if (held !== null && first >= 0 && upper(first) === held) return;  // the rest of a press already taken
    (Array.isArray(code) ? code : [code]).forEach(function (c) { deliver(c, !e.repeat); });
  }
  function upper(code) { return code >= 97 && code <= 122 ? code - 32 : code; }

  // Pasted text arrives as typed keys, after any paste still being typed; a line
  // end (CR LF, CR or LF) is one Enter, also when a batch ends between its CR and LF.
  function typeText(text) {
    var idle = pasteRest.length === 0;
    pasteRest += text;
    if (idle) typeBatch();
  }
  function typeBatch() {
    var batch = pasteRest.slice(0, PASTE_BATCH);
    pasteRest = pasteRest.slice(batch.length);
    for (var i = 0; i < batch.length; ++i) {
      var c = batch.charCodeAt(i);
      var cr = afterCR;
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
    var giveUp = Date.now() + GIVE_UP_MS;
    return new Promise(function (resolve) {
      (function look() {
        var busy = keys.length > 0 || pasteRest.length > 0;
        keys.length = 0;
        pasteRest = '';
        var now = Date.now();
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
    var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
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
  var composed = null;  // the field's text as the program has it, while composing
  function printable(text) { return text.replace(/[^\t\x20-\x7e]/g, ''); }
  function compose() {
    var now = printable(typist.value);
    var same = 0;
    while (same < composed.length && same < now.length && composed.charCodeAt(same) === now.charCodeAt(same)) ++same;
    for (var i = same; i < composed.length; ++i) deliver(8);
    typeText(now.slice(same));
    composed = now;
  }
  function onCompositionStart() { composed = printable(typist.value); }
  function onCompositionEnd() {
    if (composed === null) return;
    compose();
    composed = null;
    reader.showAnswer();
  }
  function onInput(e) {
    if (composed !== null) compose();
    else if (e.inputType === 'deleteContentBackward') deliver(8);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') deliver(13);
    else if (e.data) typeText(e.data);
    if (composed === null) reader.showAnswer();
  }

  // A click or tap anywhere gives the keys back to the tutorial (and brings up an
  // on-screen keyboard), unless it is on one of the page's own controls.
  function onTap(e) {
    var sel = window.getSelection();
    if (sel && !sel.isCollapsed) return;  // the student is selecting text
    if (dialogOpen()) return;
    if (e.target !== typist && e.target.closest && e.target.closest('a, button, input, select, label, dialog')) return;
    typist.focus({ preventScroll: true });
  }

  // The screen keeps the PC screen's 4:3 shape, as large as the window allows. The font is as large as lets 80 columns fill a row and a
  // line fit in a row, with whatever letter spacing and line height the reader's
  // own style sets.
  var advance = 0.6;   // width of one column, in ems
  var lineHeight = 0;  // height of one line, in ems; 0 for the font's own
  function measure() {
    var box = measurer.getBoundingClientRect();
    if (box.width > 0) advance = box.width / 8000;
    lineHeight = getComputedStyle(measurer).lineHeight === 'normal' ? 0 : box.height / 100;
  }
  // The page's own controls keep a strip below the screen, so that they never
  // cover a cell of it. A phone held sideways would get small text that way:
  // there the screen fills the width and the page scrolls to the cursor.
  // The page's Text size makes the screen larger than the window (the browser's
  // own zoom cannot: the screen always fits the window); the page then scrolls to
  // the cursor, down and sideways (a phone held upright too).
  var SMALLEST = 12;  // px of text
  var tall = false;
  var scale = 1;
  function fit() {
    var strip = controls ? controls.offsetHeight : 0;
    var width = Math.min(window.innerWidth, Math.max(window.innerHeight - strip, 0) * 4 / 3);
    tall = width / 80 / advance < SMALLEST && window.innerWidth > width;
    if (tall) width = window.innerWidth;
    if (scale > 1) {
      width *= scale;
      tall = true;
    }
    document.documentElement.classList.toggle('tall', tall);
    var height = width * 3 / 4;
    var font = width / 80 / advance;
    if (lineHeight > 0) font = Math.min(font, height / 25 / lineHeight);
    var style = document.documentElement.style;
    style.setProperty('--width', width + 'px');
    style.setProperty('--row', height / 25 + 'px');
    style.setProperty('--font', font + 'px');
    // A phone turned, or a window made smaller, keeps the cursor in view.
    if (tall && typist && document.activeElement === typist) typist.scrollIntoView({ block: 'nearest' });
  }
  function refit() {
    measure();
    fit();
  }

  // The clear colours: asked for by the system (more contrast) or chosen on the
  // page, and the choice kept in this browser.
  var CHOICE = 'zeb.colours';
  var moreContrast = window.matchMedia ? window.matchMedia('(prefers-contrast: more)') : null;
  // A high-contrast mode of the system always gets them (see the style sheet).
  var forcedColours = window.matchMedia ? window.matchMedia('(forced-colors: active)') : null;
  // A choice the browser keeps for the page; with storage refused (a private
  // window, a file) none is kept, and a choice holds until the page is left.
  function kept(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  }
  function keep(key, value) {  // null: none kept
    try {
      if (value === null) window.localStorage.removeItem(key);
      else window.localStorage.setItem(key, value);
    } catch (e) {
      // not kept
    }
  }
  function showColours() {
    var chosen = kept(CHOICE);  // none: the system decides
    var forced = !!(forcedColours && forcedColours.matches);
    var clear = forced || chosen === 'clear' || (chosen !== 'pc' && !!(moreContrast && moreContrast.matches));
    document.documentElement.classList.toggle('clear', clear);
    clearToggle.checked = clear;
    clearToggle.disabled = forced;
  }
  // The text size, kept in this browser as the colours are.
  var SIZE = 'zeb.size';
  function showSize() {
    var chosen = kept(SIZE);  // none: the screen fits the window
    var known = Array.prototype.some.call(sizeChoice.options, function (o) { return o.value === chosen; });
    sizeChoice.value = known ? chosen : '1';
    scale = +sizeChoice.value;
  }
  function onSizeChosen() {
    keep(SIZE, sizeChoice.value);
    scale = +sizeChoice.value;
    fit();
  }
  // Turned off while the system asks for more contrast, the PC colours are kept
  // as the student's choice; turned off otherwise, the system decides again.
  function onColoursChosen() {
    if (clearToggle.checked) keep(CHOICE, 'clear');
    else if (moreContrast && moreContrast.matches) keep(CHOICE, 'pc');
    else keep(CHOICE, null);
    document.documentElement.classList.toggle('clear', clearToggle.checked);
  }

  // Practice of the items an exercise missed: chosen on the page and kept in this
  // browser as the colours are, or asked for by the address (a teacher's link,
  // #NOUN?practice), which turns it on for the visit without keeping it: the next
  // student at this browser finds the page as it was.
  var PRACTICE = 'zeb.practice';
  var linked = false;  // the address asks for practice
  function showPractice() {
    practiceToggle.checked = linked || kept(PRACTICE) === 'on';
  }
  // The student's own choice ends the link's: the address no longer asks for it.
  function onPracticeChosen() {
    keep(PRACTICE, practiceToggle.checked ? 'on' : 'off');
    if (linked && !practiceToggle.checked) {
      linked = false;
      if (current >= 0) history.replaceState(OURS, '', addressOf(current));
    }
  }

  // An address names a program, in any mix of capitals and small letters, and may
  // ask for options after a "?" (joined by "&"): #NOUN?practice. An option the page
  // does not know is left out.
  var OPTIONS = ['practice'];
  function readAddress() {
    var parts;
    try {
      parts = decodeURIComponent(location.hash.slice(1)).split('?');
    } catch (e) {
      return { name: '', options: [] };  // a damaged address names no program
    }
    var asked = parts.slice(1).join('&').toLowerCase().split('&');
    // A link may name an entry of the lesson's table after a "/": #NOUN/E.
    var place = parts[0].toUpperCase().split('/');
    var entry = place.length === 2 && /^[A-Z]$/.test(place[1]) ? place[1] : '';
    return { name: place[0], entry: entry, options: OPTIONS.filter(function (o) { return asked.indexOf(o) >= 0; }) };
  }
  // The entry the address names, for the program it starts; taken once.
  var linkedEntry = '';
  function takeLinkedEntry() {
    var entry = linkedEntry;
    linkedEntry = '';
    return entry ? entry.charCodeAt(0) : 0;
  }
  // The address the page shows for a program: its name, and the link's options
  // while they hold, so that Back, a reload and a bookmark keep them.
  function addressOf(index) { return '#' + programs[index].name + (linked ? '?practice' : ''); }

  function programFromAddress() {
    var name = readAddress().name;
    for (var i = 0; i < programs.length; ++i) if (programs[i].name === name) return i;
    return -1;
  }

  // An address that names no program goes back to the running one's. Typed in or
  // followed from a link, it came as a new entry after the running program's (the
  // page marks each entry it makes or mends): the page steps back over it, so that
  // the next Back goes to the program before, not to the same one again.
  function onAddressChange(event) {
    var index = programFromAddress();
    if (index < 0) {
      if (current < 0) return;
      var address = addressOf(current);
      var fresh = history.state === null && new URL(event.oldURL).hash === address;
      history.replaceState(OURS, '', address);
      if (fresh) history.back();
      return;
    }
    // An address that names a program says whether practice is asked for.
    var address = readAddress();
    linked = address.options.indexOf('practice') >= 0;
    showPractice();
    linkedEntry = address.entry;
    if (index === current && !restart && !address.entry) return;
    deliver(GO_TO - index);
  }

  function setUp() {
    screen = document.getElementById('screen');
    banner = document.getElementById('ended');
    failureLine = document.getElementById('failure');
    printout = document.getElementById('printout');
    typist = document.getElementById('typist');
    // The rows of the title the page came with (load.js chose the lessons' or the
    // main menu's) stay until the program draws over them: the screen never goes
    // blank between the two.
    var title = document.getElementById(document.documentElement.classList.contains('lesson') ? 'pre-lesson' : 'pre-menu');
    var drawn = title && title.children.length === 25 ? Array.prototype.slice.call(title.children) : null;
    screen.replaceChildren();
    for (var r = 0; r < 25; ++r) {
      var row = drawn ? drawn[r] : document.createElement('div');
      if (!drawn) {
        row.className = 'row';
        row.textContent = ' '.repeat(80);
      }
      screen.appendChild(row);
      rows.push(row);
    }
    cursor = document.createElement('div');
    cursor.id = 'cursor';
    cursor.setAttribute('aria-hidden', 'true');
    screen.appendChild(cursor);
    controls = document.getElementById('controls');
    // The controls and the text field come into use with the page's script.
    controls.querySelectorAll('label, button').forEach(function (control) { control.hidden = false; });
    typist.hidden = false;
    clearToggle = document.getElementById('clear-colours');
    measurer = document.createElement('span');
    measurer.id = 'measure';
    measurer.setAttribute('aria-hidden', 'true');
    measurer.textContent = 'M'.repeat(80);
    screen.appendChild(measurer);
    showColours();
    clearToggle.addEventListener('change', onColoursChosen);
    practiceToggle = document.getElementById('practice');
    linked = readAddress().options.indexOf('practice') >= 0;
    showPractice();
    practiceToggle.addEventListener('change', onPracticeChosen);
    sizeChoice = document.getElementById('text-size');
    showSize();
    sizeChoice.addEventListener('change', onSizeChosen);
    // Chosen with a pointer, the keys go back to the program, as before the click;
    // chosen from the keyboard, the focus stays on the control.
    var byPointer = false;
    controls.addEventListener('pointerdown', function () { byPointer = true; });
    controls.addEventListener('keydown', function () { byPointer = false; });
    [clearToggle, practiceToggle, sizeChoice].forEach(function (control) {
      control.addEventListener('change', function () {
        if (byPointer) typist.focus();
      });
    });
    [moreContrast, forcedColours].forEach(function (query) {
      if (query && query.addEventListener) query.addEventListener('change', showColours);
    });
    window.addEventListener('storage', function (e) {
      if (e.key === CHOICE) showColours();
      if (e.key === PRACTICE) showPractice();
      if (e.key === SIZE) {
        showSize();
        fit();
      }
    });
    screen.appendChild(typist);  // at the cursor, so a magnifier follows it
    reader.setUp();
    blink.setUp();
    refit();
    window.addEventListener('resize', fit);
    // A style of the reader's own (letter spacing, line height) changes the measure.
    if (window.ResizeObserver) {
      new ResizeObserver(refit).observe(measurer);
      new ResizeObserver(fit).observe(controls);  // a line of the record's in the strip
    }
    document.addEventListener('keydown', onKeyDown);
    if (typeof Module === 'object' && Module.earlyKeys) Module.earlyKeys().forEach(onKeyDown);
    document.addEventListener('paste', onPaste);
    typist.addEventListener('compositionstart', onCompositionStart);
    typist.addEventListener('compositionend', onCompositionEnd);
    typist.addEventListener('input', onInput);
    // Back in the field (from the controls, say), the page that scrolls shows the cursor.
    typist.addEventListener('focus', function () { if (tall) typist.scrollIntoView({ block: 'nearest' }); });
    document.addEventListener('click', onTap);
    window.addEventListener('hashchange', onAddressChange);
    window.addEventListener('beforeprint', onBeforePrint);
    window.addEventListener('afterprint', onAfterPrint);
    typist.focus({ preventScroll: true });
    if (document.fonts && document.fonts.ready) document.fonts.ready.then(refit);
  }

  // What a screen reader says: each time the program waits, the rows that changed
  // since the last time, or every row when most of them did (a new screen); never
  // the echo of the student's own typing, which the text field holds instead.
  // Block letters are hidden from the reader and stand as their words.
  var reader = (function () {
    var said;                    // the polite live region
    var lastSaid = [];           // its words, a row each, kept after it empties
    var emptying = null;
    // The live region empties a while after it spoke: a screen reader has taken
    // its words by then, and one that reads the page through (browse mode) meets
    // the screen's rows once, not again in the region after them.
    var KEEP_MS = 5000;
    var shown = [];              // each row as drawn: its characters and colours
    var heard = [];              // each row as last said
    var captions = [];           // {top, bottom, words, element}
    var typedKeys = [];          // taken by the program since the reader last spoke
    var cursorThen = { column: 1, row: 1 };
    var answer = '';             // what the field holds (or is to hold with the next frame)
    var typing = '';             // the answer being typed, as the program has it
    var repainted = false;       // the program painted a new screen since it last waited

    var PICTURE = /^[ *]*\*[ *]*$/;  // a row of block letters
    var TYPING = function (code) { return code === 8 || (code >= 32 && code <= 126); };

    function textOf(row) { return shown[row - 1].slice(0, 80); }
    var described = {};          // rows said in other words, while they read as they did
    function wordsOf(text) { return text.replace(/\s+/g, ' ').trim(); }

    // A caption stands while each of its rows still holds its letters.
    function holds(c) {
      for (var r = c.top; r <= c.bottom; ++r) if (!PICTURE.test(textOf(r))) return false;
      return true;
    }
    function captionAt(row) {
      for (var i = 0; i < captions.length; ++i)
        if (row >= captions[i].top && row <= captions[i].bottom) return captions[i];
      return null;
    }
    function dropCaption(c) {
      c.element.remove();
      for (var r = c.top; r <= c.bottom; ++r) rows[r - 1].removeAttribute('aria-hidden');
    }
    // A described row stands as its words, as block letters do, while it reads as
    // it did: a reader going through the page finds them there too, not only in
    // the live region.
    function dropDescription(row) {
      var d = described[row];
      if (!d) return;
      if (d.element) {
        d.element.remove();
        if (!captionAt(row)) rows[row - 1].removeAttribute('aria-hidden');
      }
      delete described[row];
    }
    function showDescriptions() {
      for (var key in described) {
        var row = +key, d = described[row];
        if (textOf(row).trim() !== d.text) {
          dropDescription(row);
          continue;
        }
        if (!d.element) {
          d.element = document.createElement('div');
          d.element.className = 'unseen';
          d.element.textContent = d.words;
        }
        if (!d.element.parentNode) screen.insertBefore(d.element, rows[row - 1]);
        rows[row - 1].setAttribute('aria-hidden', 'true');
      }
    }

    // The rows that differ from those last said, the screen taken as moved up `by`
    // rows since (a row come up from below is new unless blank).
    function changedRows(by) {
      var changed = [];
      for (var r = 1; r <= 25; ++r) {
        if (r + by <= 25 ? shown[r - 1] !== heard[r - 1 + by] : textOf(r).trim() !== '') changed.push(r);
      }
      return changed;
    }

    // Cells counted in reading order, so that an answer may run on into the next row.
    function place(at) { return (at.row - 1) * 80 + at.column - 1; }
    function textFrom(from, to) {
      var text = '';
      for (var p = from; p < to; ++p) text += shown[Math.floor(p / 80)][p % 80];
      return text;
    }

    // The echo of typed keys (or of Backspace): the cursor went on one cell for each
    // character and back one for each Backspace, the characters stand in the cells
    // it passed, and nothing changed beyond them.
    function isEcho(changed, now) {
      if (!typedKeys.length || !typedKeys.every(TYPING)) return false;
      var typed = '', back = 0;
      typedKeys.forEach(function (k) { if (k === 8) ++back; else typed += String.fromCharCode(k); });
      if (place(now) - place(cursorThen) !== typed.length - back) return false;
      if (!back && textFrom(place(cursorThen), place(now)) !== typed) return false;
      var from = Math.min(place(cursorThen), place(now)), to = Math.max(place(cursorThen), place(now));
      for (var i = 0; i < changed.length; ++i) {
        var r = changed[i] - 1, before = heard[r], after = shown[r];
        for (var c = 0; c < 80; ++c) {
          if (r * 80 + c >= from && r * 80 + c <= to) continue;
          if (before[c] !== after[c] || before[80 + c] !== after[80 + c]) return false;
        }
      }
      return true;
    }

    function speak(lines) {
      said.replaceChildren.apply(said, lines);
      lastSaid = lines.map(function (p) { return p.textContent; });
      clearTimeout(emptying);
      emptying = setTimeout(function () { said.replaceChildren(); }, KEEP_MS);
    }

    // The field takes the answer with the next frame: a focused field's new value
    // costs a layout, which the frame does anyway.
    var writing = false;
    function writeAnswer() {
      writing = false;
      if (composed === null && typist.value !== answer) typist.value = answer;  // the caret at its end
    }
    function setAnswer(text) {
      answer = text;
      if (!writing && typist.value !== answer) {
        writing = true;
        requestAnimationFrame(writeAnswer);
      }
    }

    return {
      setUp: function () {
        said = document.getElementById('said');
        for (var r = 0; r < 25; ++r) {
          shown.push(' '.repeat(80) + '\u0007'.repeat(80));
          heard.push(shown[r]);
        }
        typist.value = '';
      },
      drew: function (row, signature) { shown[row - 1] = signature; },
      typing: function (line) { typing = line; },
      took: function (code) { typedKeys.push(code); },  // a key the program has taken
      caption: function (top, bottom, words) {
        captions = captions.filter(function (c) {
          if (c.bottom < top || c.top > bottom) return true;
          dropCaption(c);
          return false;
        });
        var element = document.createElement('div');
        element.className = 'unseen';
        element.textContent = words;
        captions.push({ top: top, bottom: bottom, words: words, element: element });
      },
      showAnswer: writeAnswer,
      // A row whose colours say what the student judges is said in words while it
      // reads as it did.
      describe: function (row, text, words) {
        dropDescription(row);
        described[row] = { text: text, words: words, element: null };
      },
      beginScreen: function () {
        repainted = true;
        for (var row in described) dropDescription(+row);  // a new screen describes its own rows
      },

      // Called whenever the program starts to wait: says what changed, once. While
      // keys typed ahead (or a paste) are still to come, it waits for them.
      settle: function () {
        if (keys.length || pasteRest.length || interruption !== null) return;
        var now = { column: +cursor.dataset.column || 1, row: +cursor.dataset.row || 1 };
        captions = captions.filter(function (c) {
          if (holds(c)) return true;
          dropCaption(c);
          return false;
        });
        captions.forEach(function (c) {
          if (c.element.parentNode) return;
          screen.insertBefore(c.element, rows[c.top - 1]);
          for (var r = c.top; r <= c.bottom; ++r) rows[r - 1].setAttribute('aria-hidden', 'true');
        });
        showDescriptions();
        var changed = changedRows(0);
        // A screen that scrolled up (the rows moved, one more written at the
        // bottom) is said as its new rows, not as a new screen.
        for (var by = 1; by <= 3 && !repainted && changed.length > 12; ++by) {
          var moved = changedRows(by);
          if (moved.length < changed.length) changed = moved;
        }
        // The field holds the answer as the program has it, whatever keys made it
        // (a paste with a line end, Alt with a letter).
        setAnswer(typing);
        if (!isEcho(changed, now)) {
          if (changed.length) {
            // A new screen (or more than half the rows new) is said whole.
            var lines = [];
            var whole = repainted || changed.length > 12;
            var told = [];
            for (var row = 1; row <= 25; ++row) {
              if (!whole && changed.indexOf(row) < 0) continue;
              var c = captionAt(row);
              var d = described[row];
              var words = c ? (told.indexOf(c) < 0 ? c.words : '') : d ? d.words : wordsOf(textOf(row));
              if (c) told.push(c);
              if (!words) continue;
              var line = document.createElement('p');
              line.textContent = words;
              lines.push(line);
            }
            if (lines.length) speak(lines);
          }
        }
        heard = shown.slice();
        repainted = false;
        typedKeys.length = 0;
        cursorThen = now;
      },
      // Words of the page's own, said as a screen's are.
      say: function (words) {
        var line = document.createElement('p');
        line.textContent = words;
        speak([line]);
      },
      // For tests: the words said last, a row each.
      said: function () { return lastSaid.slice(); }
    };
  })();

  // The cursor blinks by a class that a timer turns, twice a second at most; it
  // stands still after a while without a key (as terminals do), while the page is
  // hidden, and where the system asks for less motion.
  var blink = (function () {
    var HALF = 600;          // ms on, then off
    var FOR = 10000;         // ms of blinking after the cursor last moved
    var timer = null, until = 0;
    var still = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : { matches: false };
    function stop() {
      if (timer !== null) clearInterval(timer);
      timer = null;
      cursor.classList.remove('off');
    }
    function start() {
      stop();
      if (still.matches || document.hidden) return;
      until = Date.now() + FOR;
      timer = setInterval(function () {
        if (Date.now() >= until) stop();
        else cursor.classList.toggle('off');
      }, HALF);
    }
    return {
      setUp: function () {
        document.addEventListener('visibilitychange', start);
        if (still.addEventListener) still.addEventListener('change', start);
      },
      restart: start
    };
  })();

  // The browser's own Print prints the screen as it stands, as text; a listing
  // sent by the program prints alone.
  var listingPending = false;
  function onBeforePrint() {
    if (!listingPending) document.body.classList.remove('listing');
    listingPending = false;
  }
  function onAfterPrint() { document.body.classList.remove('listing'); }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();

  // The record keeps where the student is, for a learning system; a failure there
  // never stops the tutorial.
  function tellPlace(program, letter) {
    if (typeof ZebRecord === 'undefined') return;
    try {
      ZebRecord.place(program, letter);
    } catch (e) {
      if (window.console) console.error('The record could not take the place:', e);
    }
  }

  function offerFile(text) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    link.download = 'sentences.txt';
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  return {
    addProgram: function (path, name, title) { programs.push({ path: path, name: name, title: title }); },
    firstProgram: function () {
      var index = programFromAddress();
      if (index >= 0) linkedEntry = readAddress().entry;
      return Math.max(index, 0);
    },
    // The letter of the table's entry that the address named for the program being
    // started (#NOUN/E), once; 0 when it named none.
    linkedEntry: takeLinkedEntry,
    // The names of the site's programs, as the address shows them.
    programs: function () { return programs.map(function (p) { return p.name; }); },
    // Takes a program off the site, as a test takes a file off a copied drive.
    withdraw: function (path) {
      programs.forEach(function (p) { if (p.path === path) p.path = null; });
    },
    findProgram: function (path) {
      for (var i = 0; i < programs.length; ++i) if (programs[i].path === path) return i;
      return -1;
    },
    // The running program shows in the address bar, so that Back and bookmarks work.
    started: function (index, newEntry) {
      current = index;
      held = null;
      reader.typing('');  // an answer cut off ends with its program
      var address = addressOf(index);
      if (location.hash !== address) {
        if (newEntry) history.pushState(OURS, '', address);
        else history.replaceState(OURS, '', address);
      }
      screen.dataset.program = programs[index].name;
      document.title = programs[index].title + ' - Grammar tutorial';
      tellPlace(programs[index].name, '');
    },
    // Where the student is in a lesson (page.cpp): at its table ('') or in the entry of that letter.
    place: tellPlace,
    // The program the address names, as the address has it (one the site may not have).
    addressed: function () { return readAddress().name; },
    caption: function (top, bottom, words) { reader.caption(top, bottom, words); },
    describe: function (row, text, words) { reader.describe(row, text, words); },
    beginScreen: function () { reader.beginScreen(); },
    typing: function (line) { reader.typing(line); },

    drawRow: function (row, cells) {
      var parts = [];
      var signature = '';
      for (var k = 0; k < 80; ++k) signature += String.fromCharCode(cells[k * 2] >= 32 && cells[k * 2] <= 126 ? cells[k * 2] : 32);
      for (k = 0; k < 80; ++k) signature += String.fromCharCode(cells[k * 2 + 1] & 0x7f);
      reader.drew(row, signature);
      var start = 0;
      while (start < 80) {
        var attr = cells[start * 2 + 1] & 0x7f;
        var end = start + 1;
        while (end < 80 && (cells[end * 2 + 1] & 0x7f) === attr) ++end;
        var text = '';
        for (var i = start; i < end; ++i) {
          var c = cells[i * 2];
          text += String.fromCharCode(c >= 32 && c <= 126 ? c : 32);
        }
        var span = document.createElement('span');
        span.className = 'f' + (attr & 15) + ' b' + (attr >> 4);
        span.textContent = text;
        parts.push(span);
        start = end;
      }
      rows[row - 1].replaceChildren.apply(rows[row - 1], parts);
    },
    moveCursor: function (column, row, colour) {
      // The text field stands on the cursor's cell with it.
      [cursor.style, typist.style].forEach(function (style) {
        style.setProperty('--column', column - 1);
        style.setProperty('--line', row - 1);
      });
      cursor.className = 'f' + colour;
      cursor.dataset.column = column;
      cursor.dataset.row = row;
      // Moving restarts the blink, so that the cursor shows where it lands.
      blink.restart();
      if (tall && document.activeElement === typist) typist.scrollIntoView({ block: 'nearest' });
    },

    // A key at once, or NO_KEY when there is none, a discard is still going on, or
    // the program has kept the page from running for long enough: then it waits.
    takeKey: function () {
      if (interruption !== null) {
        var code = interruption;
        interruption = null;
        reader.took(code);
        return code;
      }
      if (draining || !keys.length || Date.now() - lastBreath > BREATH_MS) return NO_KEY;
      lastTaken = keys.shift() & ~PRESSED;
      reader.took(lastTaken);
      return lastTaken;
    },
    waitKey: function () {
      reader.settle();
      var self = this;
      return drained().then(function () {
        return new Promise(function (resolve) {
          var take = function () {
            lastBreath = Date.now();
            resolve(self.takeKey());
          };
          // Keys already there are taken after the page has had its turn.
          if (keys.length || interruption !== null) setTimeout(take, 0);
          else wake = take;
        });
      });
    },
    // The next key without taking it, waiting up to `ms` for one (a printout
    // still to go to the dialog counts as the moment it goes); NO_KEY when none
    // came, or when the next is a key pressed anew: the program asks this to take
    // the rest of the press of the key it took last (its repeats, a paste of it),
    // and a new press is never part of it. Ctrl-C or another program is taken and
    // given instead.
    keyWithin: function (ms) {
      if (lastTaken !== null) held = upper(lastTaken);
      return Promise.all([drained(), printing]).then(function () {
        return new Promise(function (resolve) {
          var timer = null;
          var look = function () {
            if (timer !== null) clearTimeout(timer);
            wake = null;
            lastBreath = Date.now();
            if (interruption !== null) {
              var code = interruption;
              interruption = null;
              resolve(code);
            } else resolve(keys.length && !(keys[0] & PRESSED) ? keys[0] : NO_KEY);
          };
          if (keys.length || interruption !== null) return setTimeout(look, 0);
          wake = look;
          timer = setTimeout(function () { timer = null; look(); }, ms);
        });
      });
    },
    // Keys typed meanwhile stay queued; Ctrl-C or another program ends the pause.
    sleep: function (ms) {
      reader.settle();
      return drained().then(function () {
        return new Promise(function (resolve) {
          var timer = setTimeout(function () {
            alarm = null;
            lastBreath = Date.now();
            resolve(NO_KEY);
          }, ms);
          alarm = function () {
            clearTimeout(timer);
            var code = interruption;
            interruption = null;
            resolve(code);
          };
        });
      });
    },
    // Drops what has been typed and not taken, and, at the next wait, what comes
    // until typing pauses.
    discardKeys: function () {
      keys.length = 0;
      pasteRest = '';
      draining = true;
    },
    // Whether the student practises the items missed, as the control shows it
    // (asked by the module at each key).
    practice: function () { return practiceToggle ? practiceToggle.checked : false; },
    keysWaiting: function () { return keys.length > 0 && interruption === null; },
    // A program start hands on at most `most` keys typed ahead, as the terminal
    // edition does; what is not typed yet of a paste goes on arriving.
    keepKeys: function (most) { if (keys.length > most) keys.length = most; },
    // True while the program waits, for a key or in a pause, with no key left to take.
    waiting: function () {
      return (wake !== null || alarm !== null) && keys.length === 0 && pasteRest.length === 0;
    },

    // The last screen stays, dimmed, under one line; any key starts the main menu.
    waitRestart: function (failure) {
      reader.typing('');  // an answer cut off ends with its program
      reader.settle();
      keys.length = 0;
      pasteRest = '';
      draining = false;
      interruption = null;
      failureLine.textContent = failure;
      failureLine.hidden = !failure;
      document.body.classList.add('ended');
      // Inside a learning system the session ends here and the tutorial stays ended:
      // the line says what became of the results instead.
      var last = '';
      try {
        if (typeof ZebRecord !== 'undefined') last = ZebRecord.ended();
      } catch (e) {
        if (window.console) console.error('The record could not end:', e);
      }
      if (last) banner.lastChild.nodeValue = last;
      banner.hidden = false;
      reader.say(banner.innerText.replace(/\s+/g, ' ').trim());
      if (last) return new Promise(function () {});
      return new Promise(function (resolve) {
        restart = function (index) {
          document.body.classList.remove('ended');
          banner.hidden = true;
          resolve(index);
        };
      });
    },

    // The listing goes to the print dialog once the screen is drawn, or to a file
    // where the browser cannot print.
    print: function (text) {
      printout.textContent = text;
      document.body.classList.add('listing');
      listingPending = true;
      printing = new Promise(function (resolve) {
        setTimeout(function () {
          try {
            if (typeof window.print === 'function') window.print();
            else offerFile(text);
          } finally {
            resolve();
          }
        }, 0);
      });
    },

    // The teacher's record: one result (the JSON of zeb_page_record in
    // screen/web/page.cpp) with the time it came. It goes to window.zebRecord when
    // the page's record control has put one there; a failure there never stops the
    // tutorial.
    record: function (json) {
      var result;
      try {
        result = JSON.parse(json);
      } catch (e) {
        return;
      }
      result.time = new Date().toISOString();
      if (typeof window.zebRecord !== 'function') return;
      try {
        window.zebRecord(result);
      } catch (e) {
        if (window.console) console.error('The record could not take a result:', e);
      }
    },

    // For tests: what the screen reader was told last, a row each.
    said: function () { return reader.said(); },
    // For tests and benchmarks: the screen as cells.
    cells: function () {
      return rows.map(function (row) {
        var out = [];
        row.querySelectorAll('span').forEach(function (span) {
          var m = /f(\d+) b(\d+)/.exec(span.className);
          for (var i = 0; i < span.textContent.length; ++i)
            out.push([span.textContent[i], +m[1], +m[2]]);
        });
        return out;
      });
    }
  };
})();
