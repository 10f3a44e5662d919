// A teacher's lesson file: chosen with Open a lesson, dropped onto the page, or
// named by the address (#lesson=week3.lesson, a file served beside the site). The
// module's own parser checks it (web/lesson_exports.cpp), as zeb --check does: a
// sound lesson starts at its table, and one with mistakes leaves the tutorial
// where it was and lists them below the screen, a line each as zeb --check
// prints them. The file is only ever read as text: nothing in it opens anything.
Zeb.lessonFile = (() => {
  const LONGEST = 256 * 1024;  // kLongestLessonFile: a larger file is refused unread
  let ui = null;
  let running;  // resolves once the module runs its first program
  const runs = new Promise((resolve) => { running = resolve; });
  let asked = 0;         // the last file asked for: an answer to an older one is dropped
  let fetching = false;  // the address's file is on its way
  let focusBefore = null;

  // The lines, in the strip below the screen, where focus goes so that a screen
  // reader reads them; Close (or Esc) puts them away and focus back.
  function showProblems(lines) {
    ui.lines.textContent = '';
    for (const line of lines) {
      const item = document.createElement('li');
      item.textContent = line;
      ui.lines.appendChild(item);
    }
    const active = document.activeElement;
    if (ui.box.hidden && active && active !== document.body && !ui.box.contains(active)) focusBefore = active;
    ui.box.hidden = false;
    ui.heading.focus();
  }
  function hideProblems() {
    if (ui.box.hidden) return;
    const back = focusBefore && document.contains(focusBefore) ? focusBefore : Zeb.screen.field();
    ui.box.hidden = true;
    focusBefore = null;
    back.focus({ preventScroll: true });
  }

  // The file's first bytes (one past the limit at most) and its whole size go to
  // the module; `path` is where the address found it, '' for a file of this
  // computer. Resolves true when the lesson starts.
  function open(name, bytes, size, path, turn) {
    return runs.then(() => {
      if (turn !== asked) return false;
      const named = allocateUTF8(name);
      const at = _malloc(Math.max(bytes.length, 1));
      let status;
      try {
        HEAPU8.set(bytes, at);
        status = _zeb_lesson_open(named, at, bytes.length, size);
      } finally {
        _free(at);
        _free(named);
      }
      if (status !== 0) {
        showProblems(UTF8ToString(_zeb_lesson_report()).split('\n').filter((line) => line !== ''));
        return false;
      }
      ui.box.hidden = true;
      // Chosen from the keyboard, the keys go to the lesson now, not to Open a lesson.
      const active = document.activeElement;
      if (active && active.closest && active.closest('#controls')) Zeb.screen.field().focus({ preventScroll: true });
      Zeb.address.startLesson(UTF8ToString(_zeb_lesson_title()), path);
      return true;
    });
  }

  function openFile(file) {
    if (!file) return;
    const turn = ++asked;
    file.slice(0, LONGEST + 1).arrayBuffer().then(
      (buffer) => open(file.name, new Uint8Array(buffer), file.size, '', turn),
      () => { if (turn === asked) showProblems([file.name + ': the file cannot be read']); });
  }

  // What the address names is refused unless it is on this site: another site's
  // address, one without a site (//host/x) and any other kind (javascript:, data:).
  function onThisSite(path) {
    try {
      const url = new URL(path, location.href);
      return /^https?:$/.test(url.protocol) && url.origin === location.origin ? url : null;
    } catch (e) {
      return null;
    }
  }

  // The body, kept up to one byte past the limit; the size is the server's word,
  // or what arrived before reading stopped.
  function readBody(response) {
    const said = Number(response.headers.get('Content-Length'));
    if (said > LONGEST) {
      if (response.body) response.body.cancel().catch(() => {});
      return Promise.resolve({ bytes: new Uint8Array(0), size: said });
    }
    if (!response.body) return Promise.resolve({ bytes: new Uint8Array(0), size: 0 });  // an empty file
    const kept = new Uint8Array(LONGEST + 1);
    let size = 0;
    const reader = response.body.getReader();
    const next = () => reader.read().then((chunk) => {
      if (chunk.done) return { bytes: kept.subarray(0, size), size };
      const value = chunk.value;
      kept.set(value.subarray(0, Math.max(0, LONGEST + 1 - size)), size);
      size += value.length;
      if (size <= LONGEST) return next();
      reader.cancel().catch(() => {});
      return { bytes: kept, size: Math.max(size, said || 0) };
    });
    return next();
  }

  const FETCH_FAILED = {
    refused: 'The address names a lesson file on another web site (PATH): the tutorial opens lesson files ' +
      'from its own site only, so nothing was fetched. The main menu runs instead.',
    missing: 'The lesson file PATH could not be loaded: the web server has no such file (it answered STATUS). ' +
      'Check the address, or tell whoever looks after the web site.',
    offline: 'The lesson file PATH could not be loaded: this computer is not connected to the network. ' +
      'Connect it and open the address again.',
    network: 'The lesson file PATH could not be loaded from the web server. Open the address again; ' +
      'if this happens again, tell whoever looks after the web site.',
    folder: 'The tutorial opened from a folder cannot fetch the lesson file PATH: open it with Open a lesson instead.'
  };
  function fetchFailed(kind, path, turn, status) {
    if (turn !== asked) return;
    fetching = false;
    Zeb.address.show();
    runs.then(() => showProblems([FETCH_FAILED[kind].replace('PATH', path).replace('STATUS', status || '')]));
  }

  function fetchLesson(path) {
    const turn = ++asked;
    const url = onThisSite(path);
    if (!url) {
      fetchFailed(location.protocol === 'file:' ? 'folder' : 'refused', path, turn);
      return;
    }
    fetching = true;
    fetch(url.href, { mode: 'same-origin', credentials: 'same-origin' }).then((response) => {
      if (!response.ok) {
        fetchFailed('missing', path, turn, response.status + ' ' + response.statusText);
        return null;
      }
      return readBody(response).then((body) => {
        if (turn !== asked) return;
        fetching = false;
        // One with mistakes leaves the address to the program that goes on.
        return open(path, body.bytes, body.size, path, turn).then((started) => { if (!started) Zeb.address.show(); });
      });
    }).catch(() => fetchFailed(navigator.onLine === false ? 'offline' : 'network', path, turn));
  }

  function setUp() {
    ui = {
      open: document.getElementById('lesson-open'),
      file: document.getElementById('lesson-file'),
      box: document.getElementById('lesson-problems'),
      heading: document.getElementById('lesson-problems-heading'),
      lines: document.getElementById('lesson-problems-lines')
    };
    ui.open.addEventListener('click', () => ui.file.click());
    ui.file.addEventListener('change', () => {
      openFile(ui.file.files[0]);
      ui.file.value = '';  // the same file chosen again, after the teacher mends it, is read again
    });
    document.getElementById('lesson-problems-close').addEventListener('click', hideProblems);
    ui.box.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      hideProblems();
    });
    // A file dropped anywhere on the page but the record's dialog (which takes a
    // class's records) opens as a lesson; the browser itself opens none.
    const carriesFiles = (e) => e.dataTransfer && Array.from(e.dataTransfer.types || []).indexOf('Files') >= 0;
    const elsewhere = (e) => e.defaultPrevented || document.querySelector('dialog[open]') !== null;
    document.addEventListener('dragover', (e) => {
      if (elsewhere(e) || !carriesFiles(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    });
    document.addEventListener('drop', (e) => {
      if (elsewhere(e) || !carriesFiles(e)) return;
      e.preventDefault();
      openFile(e.dataTransfer.files[0]);
    });
    const lesson = Module.address().lesson;
    if (lesson) fetchLesson(lesson);
  }

  return {
    setUp, openFile,
    fetch: fetchLesson,
    fetching: () => fetching,
    // The module runs: files can go to it from now on.
    started: () => running()
  };
})();
