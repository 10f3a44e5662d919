// The teacher's record on the page: the results that the exercises hand over
// (window.zebRecord), kept in this browser when the student turns the record on
// (record_store.js), shown, printed, saved as CSV and cleared from the Record
// control (record_dialog.js, class_view.js); and, when a learning system launched
// the page, reported to it (learning_system.js), which then keeps the record in
// place of the browser. ZebRecord is what the tests and the page read of it.
const ZebRecord = (() => {
  const store = Zeb.store;
  const record = store.record;
  const lms = Zeb.lms;
  const list = (x) => (Array.isArray(x) ? x : []);

  let made = 0;  // results made by this page, for their ids
  // One result from an exercise (page.js hands it over with its time).
  function receive(result) {
    store.fresh();
    if (!(record.on || lms.noSession() || lms.launched()) || !store.isResult(result)) return;
    if (!lms.take(result)) return;
    const time = new Date().toISOString();
    const r = {
      program: result.program, exercise: result.exercise, right: result.right, total: result.total,
      grade: String(result.grade || ''),
      answers: list(result.answers),
      sentences: list(result.sentences),
      not_found: list(result.not_found),
      round: result.round > 0 ? Math.floor(result.round) : 0,
      time,
      id: time + '-' + (++made) + '-' + Math.random().toString(36).slice(2, 10)
    };
    store.add(r);
    lms.send(r);
    Zeb.dialog.changed();
  }

  store.load();
  lms.start();
  // The exercises' results come here (page.js); a teacher's tool may put its own in its place.
  window.zebRecord = receive;
  Zeb.whenParsed(Zeb.dialog.setUp);

  return {
    // The tutorial has ended (its exit entry): a learning system's session ends with
    // it; the line to show, or '' when the tutorial starts again.
    ended: lms.ended,
    // Where the student is: the program, and the letter of its table's entry or ''.
    place: lms.place,
    // For tests: the record as it stands.
    results: () => record.results.slice(),
    csv: () => store.textOf(store.recordFile()),
    suspendData: lms.suspendData,
    inLms: lms.open,
    nameProblem: Zeb.dialog.nameProblem
  };
})();
Zeb.record = ZebRecord;
