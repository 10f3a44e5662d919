// The Class view of the Record dialog: a class's record files read together, as
// `zeb --report` reads a folder of them, shown as tables, printed and saved.
Zeb.classView = (() => {
  const store = Zeb.store;
  let ui = {};
  // The files opened so far, by name: one opened again takes its place. They are
  // read in this browser; nothing is sent anywhere.
  let classFiles = {};
  let classCsv = '';

  // What `zeb --report` names a file's student by when its lines name none: its
  // name without the ending.
  const stem = (name) => name.replace(/\.[^.]*$/, '');

  function open(list) {
    const files = [...(list || [])];
    if (!files.length) return;
    Zeb.dialog.showView(true);
    Promise.all(files.map((f) => f.text().then((text) => { classFiles[f.name] = text; }, () => f.name)))
      .then((failed) => {
        failed = failed.filter(Boolean);
        Zeb.dialog.say(failed.length ? 'This browser could not read ' + failed.join(', ') + '.' : '');
        render();
      });
  }

  const scoreText = (s) => (s ? s.right + ' of ' + s.total + ' (' + s.percent + '%)' : '-');

  // One of the Class view's tables: a row for each of `rows`, its cell number
  // `header` the row's header.
  function fillTable(table, header, rows, cellsOf) {
    const body = table.tBodies[0];
    body.replaceChildren();
    for (const r of rows) {
      const row = document.createElement('tr');
      cellsOf(r).forEach((text, i) => Zeb.dialog.cell(row, text, i === header));
      body.appendChild(row);
    }
    table.hidden = !rows.length;
  }

  // The class's report from the module, read in the order of the files' names, as
  // `zeb --report` reads a folder: a student's first try is the same on both.
  function report(names) {
    let made = { students: [], exercises: [], missed: [], damaged: [], csv: '', results: 0 };
    if (names.length && !store.whenLoaded(() => {
      _zeb_class_begin();
      for (const n of names) store.inModule(_zeb_class_add, stem(n), classFiles[n]);
      made = JSON.parse(store.textOf(store.inModule(_zeb_class_report)));
    })) Zeb.dialog.say('The files can be read once the tutorial has loaded: reload the page, then open them again.');
    return made;
  }
  const plural = (n, one, more) => n + (n === 1 ? one : more);
  function stateText(names, made) {
    if (!names.length) return 'No record file is open yet.';
    const students = new Set(made.students.map((d) => d.student)).size;
    return plural(names.length, ' file read: ', ' files read: ') +
      (made.results ? plural(students, ' student, ', ' students, ') + plural(made.results, ' result.', ' results.')
                    : 'no results are kept in these records.');
  }

  const MISSED_SHOWN = 10;  // as the terminal's report lists
  function render() {
    const names = Object.keys(classFiles).sort();
    const made = report(names);
    classCsv = made.results ? made.csv : '';
    ui.classState.textContent = stateText(names, made);
    ui.classDamaged.replaceChildren();
    for (const d of made.damaged) {
      const item = document.createElement('li');
      item.textContent = d;
      ui.classDamaged.appendChild(item);
    }
    ui.classDamaged.hidden = !made.damaged.length;
    fillTable(ui.classStudents, 0, made.students, (d) =>
      [d.student, d.program, d.exercise, scoreText(d.first), scoreText(d.best), String(d.tries), String(d.rounds)]);
    fillTable(ui.classExercises, 1, made.exercises, (e) =>
      [e.program, e.exercise, String(e.students), e.scored ? e.first_mean + '%' : '-', e.scored ? e.best_mean + '%' : '-']);
    const shown = made.missed.slice(0, MISSED_SHOWN);
    fillTable(ui.classMissed, 2, shown, (m) => [m.program, m.exercise, m.item, String(m.students), m.wrong || 'none typed']);
    ui.classMore.textContent = made.missed.length > shown.length
      ? 'And ' + (made.missed.length - shown.length) + ' more items, each missed by as many students or fewer ' +
        '(the saved file lists them all).' : '';
    ui.classMore.hidden = !ui.classMore.textContent;
    ui.classNone.hidden = !made.results || made.missed.length > 0;
    ui.classPrint.disabled = ui.classSave.disabled = !made.results;
  }

  // `elements`: the dialog's, by name (record_dialog.js).
  function setUp(elements) {
    ui = elements;
    ui.classFiles.addEventListener('change', () => {
      open(ui.classFiles.files);
      ui.classFiles.value = '';  // the same file chosen again is read again
    });
    // Files dropped anywhere on the dialog join the class; the browser opens none of them.
    ui.dialog.addEventListener('dragover', (e) => {
      e.preventDefault();
      if (e.dataTransfer) e.dataTransfer.dropEffect = 'copy';
    });
    ui.dialog.addEventListener('drop', (e) => {
      e.preventDefault();
      open(e.dataTransfer && e.dataTransfer.files);
    });
    ui.classSave.addEventListener('click', () => { if (classCsv) Zeb.dialog.offerFile(classCsv, 'grammar-class-report.csv'); });
    ui.classClear.addEventListener('click', () => {
      classFiles = {};
      Zeb.dialog.say('');
      render();
      ui.classFiles.focus();
    });
  }

  return { setUp, render };
})();
