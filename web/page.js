// The page's half of the web platform (screen/web/page.cpp calls into it): the
// 25 rows of text, the cursor, the keys, the address bar and the print dialog.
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
  // Tab is not among them: no screen takes it, and it moves to the page's controls.
  var NAMED = { Enter: 13, Backspace: 8, Escape: 27 };
  var CONTROL = { h: 8, m: 13, '[': 27 };

  var screen, rows = [], cursor, banner, failureLine, printout, typist;
  var controls, clearToggle, measurer;
  var programs = [];       // {path, name}, in the order of the site's table
  var current = -1;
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

  // A paste becomes keys this many characters at a time, and the program takes
  // keys for at most this long before the page gets a turn: the page stays
  // responsive however much is pasted.
  var PASTE_BATCH = 4096;
  var BREATH_MS = 25;
  // A discard waits for typing to pause this long (or gives up after a second),
  // as the terminal edition does.
  var QUIET_MS = 30;
  var GIVE_UP_MS = 1000;

  function deliver(code) {
    if (restart) {
      var r = restart;
      restart = null;
      r(code <= GO_TO ? GO_TO - code : 0);
      return;
    }
    if (code < 0) {
      interruption = code;
      keys.length = 0;
      pasteRest = '';
    } else {
      lastArrival = Date.now();
      if (draining) return;
      keys.push(code);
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
    // Alt with a character is Esc and the character, as a terminal sends it.
    if (e.altKey && !altGr && !e.ctrlKey && !e.metaKey && k.length === 1) {
      var a = k.charCodeAt(0);
      return a >= 32 && a <= 126 ? [27, a] : null;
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

  // The page's own controls (the record) take their keys themselves.
  function onControl(e) {
    var t = e.target;
    return t && t.closest && t !== typist && t.closest('#controls, dialog') !== null;
  }

  function onKeyDown(e) {
    if (e.isComposing || onControl(e)) return;
    var code = codeOf(e);
    if (code === null || code === 'copy') return;
    // F11 and F12 still go to the browser as well (full screen, its tools).
    if (e.key !== 'F11' && e.key !== 'F12') e.preventDefault();
    afterCR = false;
    if (Array.isArray(code)) code.forEach(deliver);
    else deliver(code);
  }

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

  // An on-screen keyboard types into the hidden field; it always holds one blank,
  // so that its Backspace has something to delete.
  function onInput(e) {
    if (e.inputType === 'deleteContentBackward') deliver(8);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') deliver(13);
    else if (e.data) typeText(e.data);
    typist.value = ' ';
  }

  function onTap() {
    var sel = window.getSelection();
    if (sel && !sel.isCollapsed) return;  // the student is selecting text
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
  // cover a cell of it.
  function fit() {
    var strip = controls ? controls.offsetHeight : 0;
    var width = Math.min(window.innerWidth, Math.max(window.innerHeight - strip, 0) * 4 / 3);
    var height = width * 3 / 4;
    var font = width / 80 / advance;
    if (lineHeight > 0) font = Math.min(font, height / 25 / lineHeight);
    var style = document.documentElement.style;
    style.setProperty('--width', width + 'px');
    style.setProperty('--row', height / 25 + 'px');
    style.setProperty('--font', font + 'px');
  }
  function refit() {
    measure();
    fit();
  }

  // The clear colours: asked for by the system (more contrast) or chosen on the
  // page, and the choice kept in this browser.
  var CHOICE = 'zeb.colours';
  var moreContrast = window.matchMedia ? window.matchMedia('(prefers-contrast: more)') : null;
  function choice() {
    try {
      return window.localStorage.getItem(CHOICE);
    } catch (e) {
      return null;  // storage refused (a private window, a file): the system decides
    }
  }
  function showColours() {
    var chosen = choice();
    var clear = chosen === 'clear' || (chosen !== 'pc' && !!(moreContrast && moreContrast.matches));
    document.documentElement.classList.toggle('clear', clear);
    clearToggle.checked = clear;
  }
  function onColoursChosen() {
    try {
      window.localStorage.setItem(CHOICE, clearToggle.checked ? 'clear' : 'pc');
    } catch (e) {
      // not kept: the choice holds until the page is left
    }
    document.documentElement.classList.toggle('clear', clearToggle.checked);
  }

  function programFromAddress() {
    var name;
    try {
      name = decodeURIComponent(location.hash.slice(1)).toUpperCase();
    } catch (e) {
      return -1;  // a damaged address names no program
    }
    for (var i = 0; i < programs.length; ++i) if (programs[i].name === name) return i;
    return -1;
  }

  function onAddressChange() {
    var index = programFromAddress();
    if (index < 0 || (index === current && !restart)) return;
    deliver(GO_TO - index);
  }

  function setUp() {
    screen = document.getElementById('screen');
    banner = document.getElementById('ended');
    failureLine = document.getElementById('failure');
    printout = document.getElementById('printout');
    typist = document.getElementById('typist');
    for (var r = 0; r < 25; ++r) {
      var row = document.createElement('div');
      row.className = 'row';
      row.textContent = ' '.repeat(80);
      screen.appendChild(row);
      rows.push(row);
    }
    cursor = document.createElement('div');
    cursor.id = 'cursor';
    cursor.setAttribute('aria-hidden', 'true');
    screen.appendChild(cursor);
    typist.value = ' ';
    controls = document.getElementById('controls');
    clearToggle = document.getElementById('clear-colours');
    measurer = document.createElement('span');
    measurer.id = 'measure';
    measurer.setAttribute('aria-hidden', 'true');
    measurer.textContent = 'M'.repeat(80);
    screen.appendChild(measurer);
    showColours();
    clearToggle.addEventListener('change', onColoursChosen);
    // Chosen with a pointer, the keys go back to the program, as before the click;
    // chosen from the keyboard, the focus stays on the control.
    var byPointer = false;
    controls.addEventListener('pointerdown', function () { byPointer = true; });
    controls.addEventListener('keydown', function () { byPointer = false; });
    clearToggle.addEventListener('change', function () {
      if (byPointer) typist.focus({ preventScroll: true });
    });
    if (moreContrast && moreContrast.addEventListener) moreContrast.addEventListener('change', showColours);
    window.addEventListener('storage', function (e) { if (e.key === CHOICE) showColours(); });
    refit();
    window.addEventListener('resize', fit);
    // A style of the reader's own (letter spacing, line height) changes the measure.
    if (window.ResizeObserver) new ResizeObserver(refit).observe(measurer);
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('paste', onPaste);
    typist.addEventListener('input', onInput);
    screen.addEventListener('click', onTap);
    window.addEventListener('hashchange', onAddressChange);
    if (document.fonts && document.fonts.ready) document.fonts.ready.then(refit);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();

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
    addProgram: function (path, name) { programs.push({ path: path, name: name }); },
    firstProgram: function () { return Math.max(programFromAddress(), 0); },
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
      var address = '#' + programs[index].name;
      if (location.hash !== address) {
        if (newEntry) history.pushState(null, '', address);
        else history.replaceState(null, '', address);
      }
      screen.dataset.program = programs[index].name;
    },

    drawRow: function (row, cells) {
      var parts = [];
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
      var style = cursor.style;
      style.setProperty('--column', column - 1);
      style.setProperty('--line', row - 1);
      cursor.className = 'f' + colour;
      cursor.dataset.column = column;
      cursor.dataset.row = row;
      // Moving restarts the blink, so that the cursor shows where it lands.
      cursor.style.animation = 'none';
      void cursor.offsetWidth;
      cursor.style.animation = '';
    },

    // A key at once, or NO_KEY when there is none, a discard is still going on, or
    // the program has kept the page from running for long enough: then it waits.
    takeKey: function () {
      if (interruption !== null) {
        var code = interruption;
        interruption = null;
        return code;
      }
      if (draining || !keys.length || Date.now() - lastBreath > BREATH_MS) return NO_KEY;
      return keys.shift();
    },
    waitKey: function () {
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
    // came. Ctrl-C or another program is taken and given instead.
    keyWithin: function (ms) {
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
            } else resolve(keys.length ? keys[0] : NO_KEY);
          };
          if (keys.length || interruption !== null) return setTimeout(look, 0);
          wake = look;
          timer = setTimeout(function () { timer = null; look(); }, ms);
        });
      });
    },
    // Keys typed meanwhile stay queued; Ctrl-C or another program ends the pause.
    sleep: function (ms) {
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
      keys.length = 0;
      pasteRest = '';
      draining = false;
      interruption = null;
      failureLine.textContent = failure;
      failureLine.hidden = !failure;
      document.body.classList.add('ended');
      banner.hidden = false;
      if (typeof ZebRecord !== 'undefined') ZebRecord.ended();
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
