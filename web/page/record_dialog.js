// The Record control: its dialog with the record's table, the student's name, the
// record turned on and off, printed, saved as a file and cleared; and the line
// in the strip below the screen when a result was not kept where the student
// would think.
Zeb.dialog = (() => {
  const store = Zeb.store;
  const record = store.record;
  const ui = {};

  function say(text) {
    if (!ui.message) return;
    ui.message.textContent = text;
    ui.message.hidden = !text;
  }

  // The strip below the screen says at once when the last result was not kept
  // where the student would think (the dialog is closed while the exercises go on).
  function noteText() {
    const lms = Zeb.lms.note();
    if (lms) return lms;
    if (record.lastNotKept && record.storageFailed && !Zeb.lms.launched()) {
      return 'This browser would not keep the last result (its storage is full or turned off): ' +
        'open Record to print it or save it as a file.';
    }
    return '';
  }
  function showNote() {
    if (!ui.note) return;
    const text = noteText();
    if (ui.note.textContent !== text) ui.note.textContent = text;
    ui.note.hidden = !text;
  }

  // The student's name, as the terminal edition's `zeb --student` takes it: at
  // most 64 characters of valid text, none of which would change what a teacher's
  // screen shows or the way the record reads. The reason, or '' for a good name.
  const LONGEST_NAME = 64;
  function nameProblem(name) {
    if (/\p{Cs}/u.test(name)) return 'The student\'s name is not valid text: type it again.';
    if (Array.from(name).length > LONGEST_NAME)
      return 'The student\'s name is longer than ' + LONGEST_NAME + ' characters: shorten it.';
    if (/[\u0000-\u001f\u007f-\u009f]/.test(name))
      return 'The student\'s name holds a control character, which could change what a teacher\'s screen shows: ' +
        'type it without that character.';
    if (/[\u202a-\u202e\u2066-\u2069]/.test(name))
      return 'The student\'s name holds a character that turns the direction of the text, which could make the ' +
        'record read wrongly: type it without that character.';
    // The line and paragraph separators end a line on a terminal, as the controls do.
    if (/[\p{Cf}\u2028\u2029]/u.test(name))
      return 'The student\'s name holds an unseen formatting character, which could make the record read wrongly: ' +
        'type it without that character.';
    return '';
  }

  function dateOf(r) {
    const d = new Date(r.time);
    return isNaN(d.getTime()) ? '' : d.toLocaleString();
  }

  function cell(row, text, header) {
    const c = document.createElement(header ? 'th' : 'td');
    if (header) c.scope = 'row';
    c.textContent = text;
    row.appendChild(c);
    return c;
  }

  function stateText() {
    const student = record.student;
    const whose = student ? ' for ' + student : '';
    const lms = Zeb.lms;
    if (lms.refused()) {
      return record.storageFailed
        ? 'Your learning system did not take the last result, and this browser would not keep it: ' +
          'the record is in this page only, until it is closed or reloaded: print it or save it as a file to keep it.'
        : 'Your learning system did not take the last result; it is kept in this browser' + whose + '.';
    }
    if (lms.launched()) return 'Your learning system keeps this record' + whose + '.';
    if (lms.noSession()) return 'Your learning system did not open a session: each exercise is kept in this browser' + whose + '.';
    if (record.on && record.storageFailed) {
      return 'A record is being kept for ' + (student || 'this student') +
        ' in this page only, until it is closed or reloaded: print it or save it as a file to keep it.';
    }
    if (record.on) return 'A record is being kept in this browser for ' + (student || 'this student') + '.';
    return 'No record is being kept. Type the student\'s name and choose Keep a record.';
  }

  // A row under an exercise's with the sentences a rewriting exercise wrote.
  function sentencesRow(sentences) {
    const under = document.createElement('tr');
    under.className = 'sentences';
    const td = document.createElement('td');
    td.colSpan = 6;
    const list = document.createElement('ol');
    for (const s of sentences) {
      const item = document.createElement('li');
      item.textContent = s;
      list.appendChild(item);
    }
    td.appendChild(list);
    under.appendChild(td);
    return under;
  }
  function resultRow(r) {
    const row = document.createElement('tr');
    cell(row, record.student);
    cell(row, r.program);
    cell(row, store.exerciseName(r), true);
    cell(row, r.total > 0 ? r.right + ' of ' + r.total + ' (' + store.percent(r) + '%)'
                          : (r.sentences || []).length + ' sentences');
    cell(row, r.grade);
    cell(row, dateOf(r));
    return row;
  }

  function render() {
    const lms = Zeb.lms;
    ui.state.textContent = stateText();
    ui.start.hidden = record.on || lms.launched() || lms.noSession();
    ui.stop.hidden = !record.on || lms.launched() || lms.noSession();
    ui.clear.hidden = lms.launched();
    if (!ui.name.value) ui.name.value = record.student;
    const body = ui.table.tBodies[0];
    body.replaceChildren();
    const earlier = lms.earlier();
    if (earlier.length) {
      const old = earlier[0];
      const summary = document.createElement('tr');
      const c = cell(summary, (old.n + old.u) + ' earlier exercises' +
        (old.n > 0 ? ', ' + Math.round(old.sum / old.n) + '% right on average' : ''));
      c.colSpan = 6;
      body.appendChild(summary);
    }
    for (const r of record.results) {
      body.appendChild(resultRow(r));
      if (r.sentences && r.sentences.length) body.appendChild(sentencesRow(r.sentences));
    }
    ui.table.hidden = record.results.length === 0 && !earlier.length;
    ui.empty.hidden = !ui.table.hidden;
    if (ui.class.hidden) ui.heading.textContent = heading();
    ui.printed.textContent = 'Printed ' + new Date().toLocaleDateString();
  }
  const heading = () => 'Record' + (record.student ? ' of ' + record.student : '');

  // The file's name keeps the student's letters, so that "José" is named as written.
  function saveFile() {
    const named = record.student.replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-+|-+$/g, '');
    const name = 'grammar-record' + (named ? '-' + named : '') + '.csv';
    if (!store.whenLoaded(() => offerFile(store.recordFile(), name)))
      say('The record can be saved once the tutorial has loaded: reload the page, then save it.');
  }
  // A file the browser saves: its bytes, or its text (with its own byte-order mark).
  const offerFile = (data, name) => Zeb.offerFile(data, name, 'text/csv;charset=utf-8');

  function printRecord() {
    render();
    document.body.classList.add('printing-record');
    const done = () => {
      document.body.classList.remove('printing-record');
      window.removeEventListener('afterprint', done);
    };
    window.addEventListener('afterprint', done);
    if (typeof window.print === 'function') window.print();
    // A print() that returns at once (or none) must not leave the page in print view.
    setTimeout(done, 0);
  }

  // The dialog shows this browser's record or the class's.
  function showView(inClass) {
    ui.own.hidden = inClass;
    ui.class.hidden = !inClass;
    ui.dialog.classList.toggle('class-view', inClass);
    ui.heading.textContent = inClass ? 'Class report' : heading();
    if (inClass) Zeb.classView.render();
  }

  function onStart(e) {
    e.preventDefault();
    const name = ui.name.value.trim();
    const problem = name ? nameProblem(name) : 'Type the student\'s name first.';
    ui.name.setAttribute('aria-invalid', problem ? 'true' : 'false');
    if (problem) {
      say(problem);
      ui.name.focus();
      return;
    }
    store.fresh();
    record.student = name;
    record.on = true;
    if (store.save()) say('The record is on. Each exercise that reaches its summary is kept.');
    render();
    ui.stop.focus();  // the form has gone: the keys stay in the dialog
  }
  function onStop() {
    store.fresh();
    record.on = false;
    if (store.save()) say('The record is off. What it holds stays until you clear it.');
    render();
    ui.name.focus();  // the button has gone: the keys stay in the dialog
  }
  function onClear() {
    // Every result goes: the teacher says so first.
    store.fresh();
    const n = record.results.length;
    if (n && typeof window.confirm === 'function' &&
        !window.confirm('Clear the record? Its ' + n + ' exercise' + (n === 1 ? '' : 's') +
                        ' will be gone from this browser. Print the record or save it as a file first to keep them.')) return;
    store.clear();
    if (store.save()) say('The record is empty.');
    render();
  }

  const IDS = ['dialog', 'open', 'close', 'state', 'start', 'name', 'stop', 'table', 'empty', 'print', 'save', 'clear',
    'message', 'heading', 'printed', 'note', 'own', 'class', 'to-class', 'class-files', 'class-state', 'class-damaged',
    'class-students', 'class-exercises', 'class-missed', 'class-more', 'class-none', 'class-print', 'class-save',
    'class-clear', 'class-back'];
  function setUp() {
    for (const id of IDS) ui[id.replace(/-(.)/g, (m, c) => c.toUpperCase())] = document.getElementById('record-' + id);
    if (!ui.dialog) return;
    ui.open.addEventListener('click', () => {
      store.fresh();
      showView(false);
      render();
      say(record.storageFailed ? ui.message.textContent : '');
      ui.dialog.showModal();
    });
    ui.close.addEventListener('click', () => ui.dialog.close());
    ui.start.addEventListener('submit', onStart);
    ui.stop.addEventListener('click', onStop);
    ui.print.addEventListener('click', printRecord);
    ui.save.addEventListener('click', saveFile);
    ui.clear.addEventListener('click', onClear);
    ui.toClass.addEventListener('click', () => {
      say('');
      showView(true);
      ui.classFiles.focus();  // the button has gone: the keys stay in the dialog
    });
    ui.classBack.addEventListener('click', () => {
      say('');
      showView(false);
      render();
      ui.toClass.focus();
    });
    Zeb.classView.setUp(ui);
    ui.classPrint.addEventListener('click', printRecord);
    store.watch(() => { if (ui.dialog.open) render(); });
    ui.dialog.addEventListener('close', () => {
      const typist = document.getElementById('typist');
      if (typist) typist.focus({ preventScroll: true });
    });
  }

  return {
    setUp, say, showNote, nameProblem, showView, offerFile, cell,
    // The table again, while the dialog shows it.
    changed() { if (ui.dialog && ui.dialog.open) render(); }
  };
})();
