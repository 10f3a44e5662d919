// What a screen reader says: each time the program waits, the rows that changed
// since the last time, or every row when most of them did (a new screen); never
// the echo of the student's own typing, which the text field holds instead.
// Block letters are hidden from the reader and stand as their words.
Zeb.reader = (() => {
  let said;                    // the polite live region
  let lastSaid = [];           // its words, a row each, kept after it empties
  let emptying = null;
  // The live region empties a while after it spoke: a screen reader has taken
  // its words by then, and one that reads the page through (browse mode) meets
  // the screen's rows once, not again in the region after them.
  const KEEP_MS = 5000;
  const shown = [];            // each row as drawn: its characters and colours
  let heard = [];              // each row as last said
  let captions = [];           // {top, bottom, words, element}
  const typedKeys = [];        // taken by the program since the reader last spoke
  let cursorThen = { column: 1, row: 1 };
  let answer = '';             // what the field holds (or is to hold with the next frame)
  let typing = '';             // the answer being typed, as the program has it
  let repainted = false;       // the program painted a new screen since it last waited
  const described = {};        // rows said in other words, while they read as they did

  const PICTURE = /^[ *]*\*[ *]*$/;  // a row of block letters
  const TYPING = (code) => code === 8 || (code >= 32 && code <= 126);
  const row = (r) => Zeb.screen.rows[r - 1];
  const textOf = (r) => shown[r - 1].slice(0, 80);
  const wordsOf = (text) => text.replace(/\s+/g, ' ').trim();
  function unseen(words) {
    const element = document.createElement('div');
    element.className = 'unseen';
    element.textContent = words;
    return element;
  }
  // Rows that stand as words: hidden from the reader while their words are there.
  function hide(top, bottom) {
    for (let r = top; r <= bottom; ++r) row(r).setAttribute('aria-hidden', 'true');
  }

  // A caption stands while each of its rows still holds its letters.
  function holds(c) {
    for (let r = c.top; r <= c.bottom; ++r) if (!PICTURE.test(textOf(r))) return false;
    return true;
  }
  const captionAt = (r) => captions.find((c) => r >= c.top && r <= c.bottom) || null;
  function dropCaption(c) {
    c.element.remove();
    for (let r = c.top; r <= c.bottom; ++r) row(r).removeAttribute('aria-hidden');
  }
  function keepCaptions(keep) {
    captions = captions.filter((c) => {
      if (keep(c)) return true;
      dropCaption(c);
      return false;
    });
  }
  function showCaptions() {
    keepCaptions(holds);
    for (const c of captions) {
      if (c.element.parentNode) continue;
      Zeb.screen.element().insertBefore(c.element, row(c.top));
      hide(c.top, c.bottom);
    }
  }
  // A described row stands as its words, as block letters do, while it reads as
  // it did: a reader going through the page finds them there too, not only in
  // the live region.
  function dropDescription(r) {
    const d = described[r];
    if (!d) return;
    if (d.element) {
      d.element.remove();
      if (!captionAt(r)) row(r).removeAttribute('aria-hidden');
    }
    delete described[r];
  }
  function showDescriptions() {
    for (const key of Object.keys(described)) {
      const r = +key, d = described[r];
      if (textOf(r).trim() !== d.text) {
        dropDescription(r);
        continue;
      }
      if (!d.element) d.element = unseen(d.words);
      if (!d.element.parentNode) Zeb.screen.element().insertBefore(d.element, row(r));
      hide(r, r);
    }
  }

  // The rows that differ from those last said, the screen taken as moved up `by`
  // rows since (a row come up from below is new unless blank).
  function changedRows(by) {
    const changed = [];
    for (let r = 1; r <= 25; ++r) {
      if (r + by <= 25 ? shown[r - 1] !== heard[r - 1 + by] : textOf(r).trim() !== '') changed.push(r);
    }
    return changed;
  }
  // A screen that scrolled up (the rows moved, one more written at the bottom) is
  // said as its new rows, not as a new screen.
  function newRows() {
    let changed = changedRows(0);
    for (let by = 1; by <= 3 && !repainted && changed.length > 12; ++by) {
      const moved = changedRows(by);
      if (moved.length < changed.length) changed = moved;
    }
    return changed;
  }

  // Cells counted in reading order, so that an answer may run on into the next row.
  const place = (at) => (at.row - 1) * 80 + at.column - 1;
  function textFrom(from, to) {
    let text = '';
    for (let p = from; p < to; ++p) text += shown[Math.floor(p / 80)][p % 80];
    return text;
  }

  // The echo of typed keys (or of Backspace): the cursor went on one cell for each
  // character and back one for each Backspace, the characters stand in the cells
  // it passed, and nothing changed beyond them.
  function isEcho(changed, now) {
    if (!typedKeys.length || !typedKeys.every(TYPING)) return false;
    let typed = '', back = 0;
    for (const k of typedKeys) {
      if (k === 8) ++back;
      else typed += String.fromCharCode(k);
    }
    if (place(now) - place(cursorThen) !== typed.length - back) return false;
    if (!back && textFrom(place(cursorThen), place(now)) !== typed) return false;
    const from = Math.min(place(cursorThen), place(now)), to = Math.max(place(cursorThen), place(now));
    return changed.every((r) => {
      const before = heard[r - 1], after = shown[r - 1];
      for (let c = 0; c < 80; ++c) {
        const at = (r - 1) * 80 + c;
        if ((at < from || at > to) && (before[c] !== after[c] || before[80 + c] !== after[80 + c])) return false;
      }
      return true;
    });
  }

  function speak(lines) {
    said.replaceChildren(...lines);
    lastSaid = lines.map((p) => p.textContent);
    clearTimeout(emptying);
    emptying = setTimeout(() => said.replaceChildren(), KEEP_MS);
  }
  function line(words) {
    const p = document.createElement('p');
    p.textContent = words;
    return p;
  }
  // A new screen (or more than half the rows new) is said whole.
  function sayRows(changed) {
    const lines = [];
    const whole = repainted || changed.length > 12;
    const told = [];
    for (let r = 1; r <= 25; ++r) {
      if (!whole && changed.indexOf(r) < 0) continue;
      const c = captionAt(r);
      const d = described[r];
      const words = c ? (told.indexOf(c) < 0 ? c.words : '') : d ? d.words : wordsOf(textOf(r));
      if (c) told.push(c);
      if (words) lines.push(line(words));
    }
    if (lines.length) speak(lines);
  }

  // The field takes the answer with the next frame: a focused field's new value
  // costs a layout, which the frame does anyway.
  let writing = false;
  function writeAnswer() {
    writing = false;
    const typist = Zeb.screen.field();
    if (!Zeb.keys.composing() && typist.value !== answer) typist.value = answer;  // the caret at its end
  }
  function setAnswer(text) {
    answer = text;
    if (!writing && Zeb.screen.field().value !== answer) {
      writing = true;
      requestAnimationFrame(writeAnswer);
    }
  }

  // Called whenever the program starts to wait: says what changed, once. While
  // keys typed ahead (or a paste) are still to come, it waits for them.
  function settle() {
    if (Zeb.keys.pending()) return;
    const cursor = Zeb.screen.cursor();
    const now = { column: +cursor.dataset.column || 1, row: +cursor.dataset.row || 1 };
    showCaptions();
    showDescriptions();
    const changed = newRows();
    // The field holds the answer as the program has it, whatever keys made it
    // (a paste with a line end, Alt with a letter).
    setAnswer(typing);
    if (!isEcho(changed, now) && changed.length) sayRows(changed);
    heard = shown.slice();
    repainted = false;
    typedKeys.length = 0;
    cursorThen = now;
  }

  return {
    setUp() {
      said = document.getElementById('said');
      for (let r = 0; r < 25; ++r) shown.push(' '.repeat(80) + '\u0007'.repeat(80));
      heard = shown.slice();
      Zeb.screen.field().value = '';
    },
    drew(r, signature) { shown[r - 1] = signature; },
    typing(text) { typing = text; },
    took(code) { typedKeys.push(code); },  // a key the program has taken
    caption(top, bottom, words) {
      keepCaptions((c) => c.bottom < top || c.top > bottom);
      captions.push({ top, bottom, words, element: unseen(words) });
    },
    showAnswer: writeAnswer,
    // A row whose colours say what the student judges is said in words while it
    // reads as it did.
    describe(r, text, words) {
      dropDescription(r);
      described[r] = { text, words, element: null };
    },
    beginScreen() {
      repainted = true;
      for (const r of Object.keys(described)) dropDescription(+r);  // a new screen describes its own rows
    },
    settle,
    // Words of the page's own, said as a screen's are.
    say(words) { speak([line(words)]); },
    // For tests: the words said last, a row each.
    said: () => lastSaid.slice()
  };
})();
