// The teacher's record as this browser keeps it (localStorage), shared with the
// page's other tabs: the results that the exercises hand over, kept when the
// student turns the record on; a learning system keeps it in the browser's place
// (learning_system.js).
Zeb.store = (() => {
  const STORE = 'zeb.record';
  // The record as this page has it.
  const record = {
    on: false,
    student: '',
    results: [],          // each {program, exercise, right, total, grade, answers, sentences, not_found, round, time, id}
    storageFailed: false, // the browser would not keep the record the last time
    lastNotKept: false    // the browser would not keep the last result
  };
  let added = [];         // the results this page has kept, merged into what the browser holds at each write
  let cleared = '';       // when the record was last cleared (its time): what came before is gone

  const percent = (r) => (r.total > 0 ? Math.round(100 * r.right / r.total) : 0);
  // A round of practice on what an exercise missed is a result of its own, named
  // after its exercise: "Page 2 - Exercise #1, practice 1".
  const practised = (r) => r.round > 0;
  const exerciseName = (r) => r.exercise + (practised(r) ? ', practice ' + r.round : '');

  const isResult = (r) => r && typeof r === 'object' && typeof r.program === 'string' &&
    typeof r.exercise === 'string' && typeof r.right === 'number' && typeof r.total === 'number';

  // The record as the browser holds it now: null when it holds none, undefined
  // when it refuses or holds damage.
  function stored() {
    try {
      const text = window.localStorage.getItem(STORE);
      if (text === null) return null;
      const saved = JSON.parse(text);
      return saved && typeof saved === 'object' ? saved : undefined;
    } catch (e) {
      return undefined;
    }
  }

  const keyOf = (r) => r.id || [r.time, r.program, r.exercise, r.right, r.total].join('|');

  // Another tab may have written its record over this one's results (both
  // finishing an exercise at once): what the browser holds and what this page has
  // kept go together, in the order they came, less what a clear took away.
  // `missing` counts this page's results that the browser lacks.
  function merged(saved) {
    const gone = saved && typeof saved.cleared === 'string' && saved.cleared > cleared ? saved.cleared : cleared;
    const after = (r) => !gone || String(r.time) > gone;
    added = added.filter(after);
    const seen = {};
    let all = [];
    for (const r of saved && Array.isArray(saved.results) ? saved.results.filter(isResult) : []) {
      if (after(r) && !seen[keyOf(r)]) all.push(r);
      seen[keyOf(r)] = true;
    }
    const missing = added.filter((r) => !seen[keyOf(r)]);
    all = all.concat(missing);
    all.sort((a, b) => (a.time < b.time ? -1 : a.time > b.time ? 1 : 0));
    return { results: all, cleared: gone, missing: missing.length };
  }

  // Reads the record afresh; true when the browser lacks some of this page's results.
  function load() {
    const saved = stored();
    if (saved === undefined) return false;  // refused or damaged: this page's record stands
    if (saved === null) added = [];  // the record was taken out of the browser: this page's with it
    record.on = !!saved && saved.on === true;  // none: another tab may have removed it
    record.student = saved && typeof saved.student === 'string' ? saved.student : '';
    const m = merged(saved);
    cleared = m.cleared;
    record.results = m.results;
    return m.missing > 0;
  }

  // Writes the record, merged with what the browser holds; false when the browser refused.
  function save() {
    if (!Zeb.lms.keptInBrowser()) return true;  // the learning system keeps the record
    const saved = stored();
    const m = merged(saved === undefined ? null : saved);
    cleared = m.cleared;
    if (!Zeb.lms.launched()) record.results = m.results;
    try {
      const kept = { on: record.on, student: record.student, results: m.results };
      if (cleared) kept.cleared = cleared;
      window.localStorage.setItem(STORE, JSON.stringify(kept));
      record.storageFailed = false;
      return true;
    } catch (e) {
      record.storageFailed = true;
      Zeb.dialog.say('This browser would not keep the record (its storage is full or turned off). ' +
          'The tutorial goes on; print the record or save it as a file to keep what is here.');
      return false;
    } finally {
      Zeb.dialog.showNote();
    }
  }

  // Another tab of the tutorial in this browser may have changed the record since
  // this one read it: each change starts from what the browser holds now, so that
  // neither tab's results are lost.
  // Where the browser would not keep this tab's record, this tab's own is the one.
  function fresh() {
    if (!Zeb.lms.launched() && !record.storageFailed) load();
  }

  // The module's own code (record_exports.cpp) writes the record's file and reads
  // a class's files, as the terminal edition's does: one writer and one reader for
  // both. Each call hands it text and takes its answer's bytes as they are (a
  // decoder would drop the byte-order mark); what is handed is freed.
  function inModule(exported, ...texts) {
    const made = texts.map((t) => allocateUTF8(t));
    try {
      const at = exported(...made);
      let end = at;
      while (at && HEAPU8[end]) ++end;
      return HEAPU8.slice(at, end);
    } finally {
      made.forEach((p) => _free(p));
    }
  }
  const textOf = (bytes) => new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);
  // Runs `work` in the module; false when the module is not running (it failed to load).
  function whenLoaded(work) {
    try {
      work();
      return true;
    } catch (e) {
      return false;
    }
  }
  // The file of the record, the same bytes as a file of `zeb --record` (CR LF line
  // ends), led by the byte-order mark that tells a spreadsheet it is UTF-8.
  const dated = (r) => Object.assign({}, r, { date: Zeb.recordDate(r.time) });
  const recordFile = () => inModule(_zeb_record_file, JSON.stringify(record.results.map(dated)), record.student);

  return {
    inModule, textOf, whenLoaded, recordFile,
    record, isResult, load, save, fresh, percent, practised, exerciseName,
    // A new result of this page's.
    add(r) {
      record.results.push(r);
      added.push(r);
    },
    // Every result goes.
    clear() {
      record.results = [];
      added = [];
      cleared = new Date().toISOString();
    },
    // What another tab changes shows here too.
    watch(changed) {
      window.addEventListener('storage', (e) => {
        if ((e.key !== STORE && e.key !== null) || Zeb.lms.launched()) return;
        // Taken out of the browser (or all its storage cleared): this page's results go with it.
        if (e.newValue === null) added = [];
        if (load()) save();  // the other tab wrote over a result of this one's
        changed();
      });
    }
  };
})();
