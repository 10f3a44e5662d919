// The screen: its 25 rows of coloured text, the cursor and its blink, and the
// layout that keeps the PC screen's 4:3 shape as large as the window allows.
Zeb.screen = (() => {
  const rows = [];
  let screen, cursor, typist, controls, measurer;

  // The font is as large as lets 80 columns fill a row and a line fit in a row,
  // with whatever letter spacing and line height the reader's own style sets.
  let advance = 0.6;   // width of one column, in ems
  let lineHeight = 0;  // height of one line, in ems; 0 for the font's own
  function measure() {
    const box = measurer.getBoundingClientRect();
    if (box.width > 0) advance = box.width / 8000;
    lineHeight = getComputedStyle(measurer).lineHeight === 'normal' ? 0 : box.height / 100;
  }
  // The page's own controls keep a strip below the screen, so that they never
  // cover a cell of it. A phone held sideways would get small text that way:
  // there the screen fills the width and the page scrolls to the cursor.
  // The page's Text size makes the screen larger than the window (the browser's
  // own zoom cannot: the screen always fits the window); the page then scrolls to
  // the cursor, down and sideways (a phone held upright too).
  const SMALLEST = 12;  // px of text
  let tall = false;
  let scale = 1;
  function fit() {
    const strip = controls ? controls.offsetHeight : 0;
    let width = Math.min(window.innerWidth, Math.max(window.innerHeight - strip, 0) * 4 / 3);
    tall = width / 80 / advance < SMALLEST && window.innerWidth > width;
    if (tall) width = window.innerWidth;
    if (scale > 1) {
      width *= scale;
      tall = true;
    }
    document.documentElement.classList.toggle('tall', tall);
    const height = width * 3 / 4;
    let font = width / 80 / advance;
    if (lineHeight > 0) font = Math.min(font, height / 25 / lineHeight);
    const style = document.documentElement.style;
    style.setProperty('--width', width + 'px');
    style.setProperty('--row', height / 25 + 'px');
    style.setProperty('--font', font + 'px');
    // A phone turned, or a window made smaller, keeps the cursor in view.
    showCursor();
  }
  function refit() {
    measure();
    fit();
  }
  // The page that scrolls keeps the cursor (and the field on it) in view.
  function showCursor() {
    if (tall && typist && document.activeElement === typist) typist.scrollIntoView({ block: 'nearest' });
  }

  // The cursor blinks by an animation of the style sheet's, which the compositor
  // runs with no style pass at each frame; it stands still after ten seconds (as
  // terminals do) and where the system asks for less motion. Moving starts it
  // again, so that the cursor shows where it lands: --blink names the other of two
  // like animations, and a new one starts from the top.
  let again = false;
  function blink() {
    again = !again;
    cursor.style.setProperty('--blink', again ? 'blink-again' : 'blink');
  }

  // The rows of the title the page came with (load.js chose the lessons' or the
  // main menu's) stay until the program draws over them: the screen never goes
  // blank between the two.
  function makeRows() {
    const title = document.getElementById(document.documentElement.classList.contains('lesson') ? 'pre-lesson' : 'pre-menu');
    const drawn = title && title.children.length === 25 ? [...title.children] : null;
    screen.replaceChildren();
    for (let r = 0; r < 25; ++r) {
      let row = drawn ? drawn[r] : document.createElement('div');
      if (!drawn) {
        row.className = 'row';
        row.textContent = ' '.repeat(80);
      }
      screen.appendChild(row);
      rows.push(row);
    }
  }
  function unseen(tag, id) {
    const element = document.createElement(tag);
    element.id = id;
    element.setAttribute('aria-hidden', 'true');
    screen.appendChild(element);
    return element;
  }

  function setUp() {
    screen = document.getElementById('screen');
    typist = document.getElementById('typist');
    controls = document.getElementById('controls');
    makeRows();
    cursor = unseen('div', 'cursor');
    measurer = unseen('span', 'measure');
    measurer.textContent = 'M'.repeat(80);
    // Back in view, the cursor blinks again for a while, to be found.
    document.addEventListener('visibilitychange', () => { if (!document.hidden) blink(); });
  }
  // Once the controls are there: the screen fits the window and follows it.
  function follow() {
    screen.appendChild(typist);  // at the cursor, so a magnifier follows it
    refit();
    window.addEventListener('resize', fit);
    // A style of the reader's own (letter spacing, line height) changes the measure.
    if (window.ResizeObserver) {
      new ResizeObserver(refit).observe(measurer);
      new ResizeObserver(fit).observe(controls);  // a line of the record's in the strip
    }
    if (document.fonts && document.fonts.ready) document.fonts.ready.then(refit);
  }

  // A row's characters, printable ASCII, a blank for any other.
  const shown = (c) => String.fromCharCode(c >= 32 && c <= 126 ? c : 32);
  function drawRow(row, cells) {
    const parts = [];
    let signature = '';
    for (let k = 0; k < 80; ++k) signature += shown(cells[k * 2]);
    for (let k = 0; k < 80; ++k) signature += String.fromCharCode(cells[k * 2 + 1] & 0x7f);
    Zeb.reader.drew(row, signature);
    for (let start = 0, end; start < 80; start = end) {
      const attr = cells[start * 2 + 1] & 0x7f;
      for (end = start + 1; end < 80 && (cells[end * 2 + 1] & 0x7f) === attr;) ++end;
      const span = document.createElement('span');
      span.className = 'f' + (attr & 15) + ' b' + (attr >> 4);
      span.textContent = signature.slice(start, end);
      parts.push(span);
    }
    rows[row - 1].replaceChildren(...parts);
  }
  function moveCursor(column, row, colour) {
    // The text field stands on the cursor's cell with it.
    for (const style of [cursor.style, typist.style]) {
      style.setProperty('--column', column - 1);
      style.setProperty('--line', row - 1);
    }
    cursor.className = 'f' + colour;
    cursor.dataset.column = column;
    cursor.dataset.row = row;
    blink();
    showCursor();
  }
  // For tests and benchmarks: the screen as cells.
  function cells() {
    return rows.map((row) => {
      const out = [];
      row.querySelectorAll('span').forEach((span) => {
        const m = /f(\d+) b(\d+)/.exec(span.className);
        for (const c of span.textContent) out.push([c, +m[1], +m[2]]);
      });
      return out;
    });
  }

  return {
    setUp, follow, drawRow, moveCursor, cells, fit, showCursor,
    rows, element: () => screen, cursor: () => cursor, field: () => typist,
    tall: () => tall,
    setScale(s) { scale = s; }
  };
})();
