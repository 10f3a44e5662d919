// The teacher's record on the page: the results that the exercises hand over
// (window.zebRecord), kept in this browser when the student turns the record on,
// shown as a table, printed, saved as CSV and cleared from the Record control;
// and, when a learning system launched the page, reported to it through the
// SCORM 1.2 API, which then keeps the record in place of the browser.
var ZebRecord = (function () {
  'use strict';

  var STORE = 'zeb.record';
  // What a learning system must take in cmi.suspend_data (SCORM 1.2: 4,096 characters).
  var SUSPEND_LIMIT = 4096;
  var CSV_COLUMNS = ['date', 'student', 'program', 'exercise', 'right', 'total', 'grade', 'answers', 'counted',
                     'sentences'];

  var on = false;
  var student = '';
  var results = [];      // each {program, exercise, right, total, grade, answers, sentences, not_found, round, time}
  var earlier = [];      // a learning system's summary of results too old to keep whole
  var storageFailed = false;
  var lms = null;        // the learning system's API, while its session is open
  var launchedByLms = false;  // then the browser keeps nothing: the learning system does
  var mastery = null;    // the package's mastery score, when the learning system gives one
  var ui = {};

  function percent(r) { return r.total > 0 ? Math.round(100 * r.right / r.total) : 0; }

  // A round of practice on what an exercise missed is a result of its own, named
  // after its exercise: "Page 2 - Exercise #1, practice 1".
  function practised(r) { return r.round > 0; }
  function exerciseName(r) { return r.exercise + (practised(r) ? ', practice ' + r.round : ''); }

  // ---- The browser's storage -------------------------------------------------

  function load() {
    try {
      var text = window.localStorage.getItem(STORE);
      var saved = JSON.parse(text || 'null');
      if (saved && typeof saved === 'object') {
        on = saved.on === true;
        student = typeof saved.student === 'string' ? saved.student : '';
        results = Array.isArray(saved.results) ? saved.results.filter(isResult) : [];
      } else if (text === null) {
        on = false;  // no record in this browser (another tab may have removed it)
        student = '';
        results = [];
      }
    } catch (e) {
      // Storage refused or damaged: the record starts empty and the tutorial goes on.
    }
  }

  function save() {
    if (launchedByLms) return true;  // the learning system keeps the record
    try {
      window.localStorage.setItem(STORE, JSON.stringify({ on: on, student: student, results: results }));
      storageFailed = false;
      return true;
    } catch (e) {
      storageFailed = true;
      say('This browser would not keep the record (its storage is full or turned off). ' +
          'The tutorial goes on; print the record or save it as a file to keep what is here.');
      return false;
    }
  }

  function isResult(r) {
    return r && typeof r === 'object' && typeof r.program === 'string' && typeof r.exercise === 'string' &&
      typeof r.right === 'number' && typeof r.total === 'number';
  }

  // ---- A learning system (SCORM 1.2) ----------------------------------------

  // The API object is window.API in this window, a parent frame or the opener's.
  function findApi() {
    function climb(win) {
      for (var hops = 0; win && hops < 16; ++hops) {
        try {
          if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
        } catch (e) {
          return null;  // another site's frame: not ours to read
        }
        if (win.parent === win) break;
        win = win.parent;
      }
      return null;
    }
    var api = climb(window);
    if (!api) {
      try { if (window.opener) api = climb(window.opener); } catch (e) { api = null; }
    }
    return api;
  }

  // Every call to the learning system goes through here: one that throws, answers
  // false or an error never stops the tutorial.
  function call(name) {
    if (!lms) return '';
    try {
      var answer = lms[name].apply(lms, Array.prototype.slice.call(arguments, 1));
      return answer === undefined || answer === null ? '' : String(answer);
    } catch (e) {
      return '';
    }
  }
  function get(element) { return call('LMSGetValue', element); }
  function set(element, value) { return call('LMSSetValue', element, String(value)) === 'true'; }

  function startLms() {
    var api = findApi();
    if (!api) return;
    lms = api;
    if (call('LMSInitialize', '') !== 'true') {
      lms = null;  // the learning system would not open a session: the page works as the site does
      return;
    }
    launchedByLms = true;
    on = true;
    results = [];  // what this browser kept belongs to the site, not to this launch
    student = '';
    var name = get('cmi.core.student_name');
    if (name) student = name;
    var score = parseFloat(get('cmi.student_data.mastery_score'));
    mastery = isFinite(score) ? score : null;
    var status = get('cmi.core.lesson_status');
    if (status === '' || status === 'not attempted') set('cmi.core.lesson_status', 'incomplete');
    readSuspendData(get('cmi.suspend_data'));
    set('cmi.core.exit', 'suspend');
    call('LMSCommit', '');
    window.addEventListener('pagehide', finishLms);
    window.addEventListener('beforeunload', finishLms);
  }

  // suspend_data holds the record compactly: recent results whole (without their
  // answers), older ones summarised as a count and a sum of percentages.
  function suspendData() {
    var kept = results.map(function (r) {
      var e = [r.program, r.exercise, r.right, r.total, r.time || ''];
      if (practised(r)) e.push(r.round);
      return e;
    });
    var old = { n: 0, sum: 0 };
    earlier.forEach(function (e) { old.n += e.n; old.sum += e.sum; });
    for (;;) {
      var text = JSON.stringify({ v: 1, old: old, r: kept });
      if (text.length <= SUSPEND_LIMIT || kept.length === 0) return text.length <= SUSPEND_LIMIT ? text : '';
      var gone = kept.shift();
      if (gone[5] > 0) continue;  // a practice round counts in no score
      old.n += 1;
      old.sum += gone[3] > 0 ? Math.round(100 * gone[2] / gone[3]) : 0;
    }
  }

  function readSuspendData(text) {
    try {
      var data = JSON.parse(text || 'null');
      if (!data || data.v !== 1) return;
      if (data.old && data.old.n > 0) earlier = [{ n: +data.old.n || 0, sum: +data.old.sum || 0 }];
      results = (Array.isArray(data.r) ? data.r : []).filter(function (e) {
        return Array.isArray(e) && typeof e[0] === 'string' && typeof e[1] === 'string';
      }).map(function (e) {
        return { program: e[0], exercise: e[1], right: +e[2] || 0, total: +e[3] || 0, grade: '',
                 answers: [], sentences: [], not_found: [], round: +e[5] || 0, time: String(e[4] || '') };
      });
    } catch (e) {
      // Damaged: the record starts again.
    }
  }

  function meanPercent() {
    var n = 0, sum = 0;
    earlier.forEach(function (e) { n += e.n; sum += e.sum; });
    // The score is the exercises' own: a practice round is no second try at one.
    results.forEach(function (r) { if (r.total > 0 && !practised(r)) { n += 1; sum += percent(r); } });
    return n ? Math.round(sum / n) : 0;
  }

  // A SCORM identifier has no blanks: NOUN.Page-2-Exercise-1, and its rounds of
  // practice NOUN.Page-2-Exercise-1.practice-1.
  function interactionId(r) {
    var id = (r.program + '.' + r.exercise).replace(/[^A-Za-z0-9.]+/g, '-').replace(/-+$/, '');
    var round = practised(r) ? '.practice-' + r.round : '';
    return id.slice(0, 255 - round.length) + round;
  }

  function clock(date) {
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return two(date.getHours()) + ':' + two(date.getMinutes()) + ':' + two(date.getSeconds());
  }

  function reportToLms(r) {
    var n = parseInt(get('cmi.interactions._count'), 10);
    if (!(n >= 0)) n = 0;
    var at = 'cmi.interactions.' + n + '.';
    set(at + 'id', interactionId(r));
    set(at + 'type', r.sentences && r.sentences.length ? 'fill-in' : 'performance');
    set(at + 'time', clock(new Date(r.time)));
    var typed = r.sentences && r.sentences.length ? r.sentences : (r.answers || []).map(function (a) { return a.text; });
    set(at + 'student_response', typed.join('; ').slice(0, 255));
    // A rewriting exercise is not marked: its sentences are for the teacher to read.
    set(at + 'result', r.total > 0 ? percent(r) : 'neutral');
    var mean = meanPercent();
    set('cmi.core.score.min', 0);
    set('cmi.core.score.max', 100);
    set('cmi.core.score.raw', mean);
    set('cmi.core.lesson_status', mastery === null ? 'completed' : mean >= mastery ? 'passed' : 'incomplete');
    set('cmi.suspend_data', suspendData());
    call('LMSCommit', '');
  }

  // When the tutorial ends or the page is closed, the session with the learning
  // system ends too; below the mastery score the student has then failed.
  function finishLms() {
    if (!lms) return;
    if (mastery !== null && results.length + earlier.length > 0)
      set('cmi.core.lesson_status', meanPercent() >= mastery ? 'passed' : 'failed');
    set('cmi.suspend_data', suspendData());
    call('LMSCommit', '');
    call('LMSFinish', '');
    lms = null;
  }

  // ---- Results from the exercises --------------------------------------------

  // Another tab of the tutorial in this browser may have changed the record since
  // this one read it: each change starts from what the browser holds now, so that
  // neither tab's results are lost.
  // Where the browser would not keep this tab's record, this tab's own is the one.
  function fresh() {
    if (!launchedByLms && !storageFailed) load();
  }

  function receive(result) {
    fresh();
    if (!on || !isResult(result)) return;
    var r = {
      program: result.program, exercise: result.exercise, right: result.right, total: result.total,
      grade: String(result.grade || ''),
      answers: Array.isArray(result.answers) ? result.answers : [],
      sentences: Array.isArray(result.sentences) ? result.sentences : [],
      not_found: Array.isArray(result.not_found) ? result.not_found : [],
      round: result.round > 0 ? Math.floor(result.round) : 0,
      time: new Date().toISOString()
    };
    results.push(r);
    if (lms) reportToLms(r);
    else save();
    if (ui.dialog && ui.dialog.open) render();
  }

  // ---- The control -------------------------------------------------------------

  function say(text) {
    if (!ui.message) return;
    ui.message.textContent = text;
    ui.message.hidden = !text;
  }

  function dateOf(r) {
    var d = new Date(r.time);
    return isNaN(d.getTime()) ? '' : d.toLocaleString();
  }

  function cell(row, text, header) {
    var c = document.createElement(header ? 'th' : 'td');
    if (header) c.scope = 'row';
    c.textContent = text;
    row.appendChild(c);
    return c;
  }

  function render() {
    ui.state.textContent = launchedByLms
      ? 'Your learning system keeps this record' + (student ? ' for ' + student : '') + '.'
      : on && storageFailed ? 'A record is being kept for ' + (student || 'this student') +
          ' in this page only, until it is closed or reloaded: print it or save it as a file to keep it.'
      : on ? 'A record is being kept in this browser for ' + (student || 'this student') + '.'
           : 'No record is being kept. Type the student\'s name and choose Keep a record.';
    ui.start.hidden = on || launchedByLms;
    ui.stop.hidden = !on || launchedByLms;
    ui.clear.hidden = launchedByLms;
    if (!ui.name.value) ui.name.value = student;
    var body = ui.table.tBodies[0];
    body.replaceChildren();
    if (earlier.length && earlier[0].n > 0) {
      var summary = document.createElement('tr');
      var c = cell(summary, earlier[0].n + ' earlier exercises, ' + Math.round(earlier[0].sum / earlier[0].n) +
        '% right on average');
      c.colSpan = 6;
      body.appendChild(summary);
    }
    results.forEach(function (r) {
      var row = document.createElement('tr');
      cell(row, student);
      cell(row, r.program);
      cell(row, exerciseName(r), true);
      cell(row, r.total > 0 ? r.right + ' of ' + r.total + ' (' + percent(r) + '%)'
                            : (r.sentences || []).length + ' sentences');
      cell(row, r.grade);
      cell(row, dateOf(r));
      body.appendChild(row);
      if (r.sentences && r.sentences.length) {
        var under = document.createElement('tr');
        under.className = 'sentences';
        var td = document.createElement('td');
        td.colSpan = 6;
        var list = document.createElement('ol');
        r.sentences.forEach(function (s) {
          var item = document.createElement('li');
          item.textContent = s;
          list.appendChild(item);
        });
        td.appendChild(list);
        under.appendChild(td);
        body.appendChild(under);
      }
    });
    ui.table.hidden = results.length === 0 && !earlier.length;
    ui.empty.hidden = !ui.table.hidden;
    ui.heading.textContent = 'Record' + (student ? ' of ' + student : '');
    ui.printed.textContent = 'Printed ' + new Date().toLocaleDateString();
  }

  // The same file as the terminal edition's `zeb --record` writes, so that a
  // teacher can put the two together: every text cell quoted, CR LF line ends, a
  // "|" inside a list written "\|", and a cell that a spreadsheet would take for a
  // formula led by a '.
  function textCell(value) {
    var text = String(value === undefined || value === null ? '' : value);
    if (/^[=+\-@']/.test(text)) text = "'" + text;
    return '"' + text.replace(/"/g, '""') + '"';
  }
  function joined(items) {
    return items.map(function (t) { return String(t).replace(/\\/g, '\\\\').replace(/\|/g, '\\|'); }).join(' | ');
  }
  function localDate(iso) {
    var d = new Date(iso);
    if (isNaN(d.getTime())) return '';
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + ' ' + clock(d);
  }

  function csv() {
    var lines = [CSV_COLUMNS.join(',')];
    results.forEach(function (r) {
      var scored = r.total > 0;
      var answers = r.answers || [];
      lines.push([
        textCell(localDate(r.time)), textCell(student), textCell(r.program), textCell(exerciseName(r)),
        scored ? String(r.right) : '', scored ? String(r.total) : '', textCell(r.grade),
        textCell(joined(answers.map(function (a) { return a.text; }))),
        textCell(answers.map(function (a) { return a.counted ? 'Y' : 'N'; }).join('')),
        textCell(joined(r.sentences || []))
      ].join(','));
    });
    return lines.join('\r\n') + '\r\n';
  }

  function saveFile() {
    var link = document.createElement('a');
    // The byte-order mark tells a spreadsheet that the file is UTF-8, so that a
    // name such as "José" opens as written; the file's name keeps its letters.
    link.href = URL.createObjectURL(new Blob(['\ufeff' + csv()], { type: 'text/csv;charset=utf-8' }));
    var named = student.replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-+|-+$/g, '');
    link.download = 'grammar-record' + (named ? '-' + named : '') + '.csv';
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  function printRecord() {
    render();
    document.body.classList.add('printing-record');
    var done = function () {
      document.body.classList.remove('printing-record');
      window.removeEventListener('afterprint', done);
    };
    window.addEventListener('afterprint', done);
    if (typeof window.print === 'function') window.print();
    // A print() that returns at once (or none) must not leave the page in print view.
    setTimeout(done, 0);
  }

  function setUp() {
    ['dialog', 'open', 'close', 'state', 'start', 'name', 'stop', 'table', 'empty', 'print', 'save', 'clear',
     'message', 'heading', 'printed'].forEach(function (id) { ui[id] = document.getElementById('record-' + id); });
    if (!ui.dialog) return;
    ui.open.addEventListener('click', function () {
      fresh();
      render();
      say(storageFailed ? ui.message.textContent : '');
      ui.dialog.showModal();
    });
    ui.close.addEventListener('click', function () { ui.dialog.close(); });
    ui.start.addEventListener('submit', function (e) {
      e.preventDefault();
      var name = ui.name.value.trim();
      if (!name) {
        say('Type the student\'s name first.');
        ui.name.focus();
        return;
      }
      fresh();
      student = name.slice(0, 80);
      on = true;
      if (save()) say('The record is on. Each exercise that reaches its summary is kept.');
      render();
      ui.stop.focus();  // the form has gone: the keys stay in the dialog
    });
    ui.stop.addEventListener('click', function () {
      fresh();
      on = false;
      if (save()) say('The record is off. What it holds stays until you clear it.');
      render();
      ui.name.focus();  // the button has gone: the keys stay in the dialog
    });
    ui.print.addEventListener('click', printRecord);
    ui.save.addEventListener('click', saveFile);
    ui.clear.addEventListener('click', function () {
      // Every result goes: the teacher says so first.
      fresh();
      if (results.length && typeof window.confirm === 'function' &&
          !window.confirm('Clear the record? Its ' + results.length + ' exercise' + (results.length === 1 ? '' : 's') +
                          ' will be gone from this browser. Print the record or save it as a file first to keep them.')) return;
      results = [];
      if (save()) say('The record is empty.');
      render();
    });
    // What another tab changes shows here too.
    window.addEventListener('storage', function (e) {
      if (e.key !== STORE || launchedByLms) return;
      load();
      if (ui.dialog.open) render();
    });
    ui.dialog.addEventListener('close', function () {
      var typist = document.getElementById('typist');
      if (typist) typist.focus({ preventScroll: true });
    });
  }

  load();
  startLms();
  window.zebRecord = receive;
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();

  return {
    // The tutorial has ended (its exit entry): a learning system's session ends with it.
    ended: finishLms,
    // For tests: the record as it stands.
    results: function () { return results.slice(); },
    csv: csv,
    suspendData: suspendData,
    inLms: function () { return lms !== null; }
  };
})();
