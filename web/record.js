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

  var on = false;
  var student = '';
  var results = [];      // each {program, exercise, right, total, grade, answers, sentences, not_found, round, time, id}
  var added = [];        // the results this page has kept, merged into what the browser holds at each write
  var cleared = '';      // when the record was last cleared (its time): what came before is gone
  var earlier = [];      // a learning system's summary of results too old to keep whole, as the table shows it
  var unnamed = { n: 0, sum: 0, u: 0 };  // in it, what older launches summarised without the exercises' names
  var earlierBest = {};  // and each exercise's best percentage, by its interaction id
  var storageFailed = false;
  var lms = null;        // the learning system's API, while its session is open
  var launchedByLms = false;  // then the browser keeps nothing: the learning system does
  var noSession = false; // a learning system is there but opened no session: the browser keeps the results
  var lmsRefused = false;     // the learning system did not take the last result: the browser keeps it
  var lastNotKept = false;    // the browser would not keep the last result
  var untaken = [];      // results the learning system has not taken yet, sent again with the next
  var written = 0;       // interactions this page has written, should the system's count not be readable
  var mastery = null;    // the package's mastery score, when the learning system gives one
  var item = '';         // the program the package's item launched (its address): only its results are reported
  var leftOut = '';      // the program of the last result that the item does not report
  var began = 0;         // when this launch opened its session
  var where = '';        // where the student is: "NOUN/E" in an entry, "NOUN" at its table
  var goBack = '';       // where an earlier launch left the student, to offer going back to
  var finished = false;  // the session has ended (LMSFinish): nothing more is reported
  var ui = {};

  function percent(r) { return r.total > 0 ? Math.round(100 * r.right / r.total) : 0; }

  // A round of practice on what an exercise missed is a result of its own, named
  // after its exercise: "Page 2 - Exercise #1, practice 1".
  function practised(r) { return r.round > 0; }
  function exerciseName(r) { return r.exercise + (practised(r) ? ', practice ' + r.round : ''); }

  // ---- The browser's storage -------------------------------------------------

  // The record as the browser holds it now: null when it holds none, undefined
  // when it refuses or holds damage.
  function stored() {
    try {
      var text = window.localStorage.getItem(STORE);
      if (text === null) return null;
      var saved = JSON.parse(text);
      return saved && typeof saved === 'object' ? saved : undefined;
    } catch (e) {
      return undefined;
    }
  }

  function keyOf(r) { return r.id || [r.time, r.program, r.exercise, r.right, r.total].join('|'); }

  // Another tab may have written its record over this one's results (both
  // finishing an exercise at once): what the browser holds and what this page has
  // kept go together, in the order they came, less what a clear took away.
  // `missing` counts this page's results that the browser lacks.
  function merged(saved) {
    var gone = saved && typeof saved.cleared === 'string' && saved.cleared > cleared ? saved.cleared : cleared;
    var after = function (r) { return !gone || String(r.time) > gone; };
    added = added.filter(after);
    var seen = {}, all = [];
    (saved && Array.isArray(saved.results) ? saved.results.filter(isResult) : []).forEach(function (r) {
      if (after(r) && !seen[keyOf(r)]) all.push(r);
      seen[keyOf(r)] = true;
    });
    var missing = added.filter(function (r) { return !seen[keyOf(r)]; });
    all = all.concat(missing);
    all.sort(function (a, b) { return a.time < b.time ? -1 : a.time > b.time ? 1 : 0; });
    return { results: all, cleared: gone, missing: missing.length };
  }

  // Reads the record afresh; true when the browser lacks some of this page's results.
  function load() {
    var saved = stored();
    if (saved === undefined) return false;  // refused or damaged: this page's record stands
    if (saved === null) added = [];  // the record was taken out of the browser: this page's with it
    on = !!saved && saved.on === true;  // none: another tab may have removed it
    student = saved && typeof saved.student === 'string' ? saved.student : '';
    var m = merged(saved);
    cleared = m.cleared;
    results = m.results;
    return m.missing > 0;
  }

  function keptInBrowser() { return !launchedByLms || lmsRefused; }

  function save() {
    if (!keptInBrowser()) return true;  // the learning system keeps the record
    var saved = stored();
    var m = merged(saved === undefined ? null : saved);
    cleared = m.cleared;
    if (!launchedByLms) results = m.results;
    try {
      var record = { on: on, student: student, results: m.results };
      if (cleared) record.cleared = cleared;
      window.localStorage.setItem(STORE, JSON.stringify(record));
      storageFailed = false;
      return true;
    } catch (e) {
      storageFailed = true;
      say('This browser would not keep the record (its storage is full or turned off). ' +
          'The tutorial goes on; print the record or save it as a file to keep what is here.');
      return false;
    } finally {
      showNote();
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
  function commit() { return call('LMSCommit', '') === 'true'; }

  function startLms() {
    var api = findApi();
    if (!api) return;
    lms = api;
    if (call('LMSInitialize', '') !== 'true') {
      // The learning system would not open a session: the page works as the
      // site does, and keeps each result in this browser.
      lms = null;
      noSession = true;
      return;
    }
    launchedByLms = true;
    began = Date.now();
    // The item's address names its lesson (index.html#PRONOUN); the main menu's, or none, the whole course.
    try { item = typeof ZebPage !== 'undefined' ? ZebPage.addressed() : ''; } catch (e) { item = ''; }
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
    var left = get('cmi.core.lesson_location');
    if (/^[A-Z]{1,16}(\/[A-Z])?$/.test(left)) goBack = left;
    written = Math.max(count(parseInt(get('cmi.interactions._count'), 10)), 0);
    set('cmi.core.exit', 'suspend');
    commit();
    // A page kept to come back to (the browser's back-forward cache) is not gone yet:
    // its results are committed, and the session ends when it is hidden for good.
    window.addEventListener('pagehide', function (e) {
      if (e.persisted) {
        if (lms) reportToLms(null);
      } else {
        finishLms();
      }
    });
  }

  // The item reports its own lesson's results; the main menu's item, or a launch
  // at an address that names no lesson, every result.
  function inItem(program) {
    var names = typeof ZebPage !== 'undefined' ? ZebPage.programs() : [];
    return !item || names.indexOf(item) <= 0 || program === item;
  }

  // SCORM 1.2's time span, HHHH:MM:SS.SS: the time of this launch so far.
  function sessionTime() {
    var centis = Math.max(Math.floor((Date.now() - began) / 10), 0);
    function pad(n, width) { n = String(n); while (n.length < width) n = '0' + n; return n; }
    var hours = Math.min(Math.floor(centis / 360000), 9999);
    return pad(hours, 4) + ':' + pad(Math.floor(centis / 6000) % 60, 2) + ':' + pad(Math.floor(centis / 100) % 60, 2) +
      '.' + pad(centis % 100, 2);
  }

  // The page tells where the student is: the program running, and in a lesson the
  // entry of its table (its letter) or the table itself. The learning system keeps
  // it with the record, for the next launch to offer going back there.
  function place(program, letter) {
    if (!launchedByLms || finished || !inItem(program)) return;
    var now = program + (letter ? '/' + letter : '');
    if (goBack) {
      offerGoingBack(program);  // asked once, as the launch starts
      goBack = '';
    }
    // The student has gone somewhere else than where the launch starts: the question is moot.
    else if (ui.resume && !ui.resume.hidden && letter) hideOffer();
    if (now === where) return;
    where = now;
    if (lms && !(ui.resume && !ui.resume.hidden)) set('cmi.core.lesson_location', where);
  }

  // A plain question in the strip below the screen, while the tutorial starts as usual.
  function offerGoingBack(program) {
    var there = goBack;
    var parts = there.split('/');
    var names = typeof ZebPage !== 'undefined' ? ZebPage.programs() : [];
    // Where the launch starts anyway (the program's own table), or a program this site has not: nothing to offer.
    if (names.indexOf(parts[0]) < 0 || (there === program && !parts[1])) return;
    var controls = document.getElementById('controls');
    if (!controls) return;
    var box = document.createElement('div');
    box.id = 'record-resume';
    var question = document.createElement('p');
    question.id = 'record-resume-question';
    question.setAttribute('role', 'status');
    var yes = document.createElement('button');
    yes.type = 'button';
    yes.textContent = 'Yes';
    var no = document.createElement('button');
    no.type = 'button';
    no.textContent = 'No';
    box.setAttribute('role', 'group');
    box.setAttribute('aria-labelledby', question.id);
    box.append(question, yes, no);
    controls.insertBefore(box, controls.firstChild);
    ui.resume = box;
    question.textContent = 'Go back to where you were: ' + parts[0] + (parts[1] ? ', entry ' + parts[1] : '') + '?';
    yes.addEventListener('click', function () {
      hideOffer();
      location.hash = '#' + there;
    });
    no.addEventListener('click', hideOffer);
  }
  function hideOffer() {
    if (!ui.resume || ui.resume.hidden) return;
    var focused = ui.resume.contains(document.activeElement);
    ui.resume.hidden = true;
    if (lms && where) set('cmi.core.lesson_location', where);
    var typist = document.getElementById('typist');
    if (focused && typist) typist.focus({ preventScroll: true });
  }

  // suspend_data holds the record compactly: recent results whole (without their
  // answers), older ones summarised as the count of scored ones and the sum of
  // their percentages, and the count of unscored ones (the rewriting exercises,
  // which are not marked and count as no score at all, never as 0%).
  function suspendData() {
    var kept = results.map(function (r) {
      var e = [r.program, r.exercise, r.right, r.total, r.time || ''];
      if (practised(r)) e.push(r.round);
      return e;
    });
    // The summary keeps each exercise's best percentage by name, so that a later
    // try of it counts as the same exercise; `n` and `sum` are what older launches
    // summarised without names.
    var old = { n: unnamed.n, sum: unnamed.sum, u: unnamed.u, b: {} };
    Object.keys(earlierBest).forEach(function (k) { old.b[k] = earlierBest[k]; });
    for (var first = 0; ; ++first) {
      var text = JSON.stringify({ v: 1, old: old, r: kept.slice(first) });
      if (text.length <= SUSPEND_LIMIT || first === kept.length) return text.length <= SUSPEND_LIMIT ? text : '';
      var gone = results[first];
      if (practised(gone)) continue;  // a practice round counts in no score
      if (gone.total > 0) {
        var id = interactionId(gone);
        old.b[id] = Math.max(old.b.hasOwnProperty(id) ? old.b[id] : 0, percent(gone));
        // The names take at most half the room, the oldest going into the count without names.
        for (var names = Object.keys(old.b); JSON.stringify(old.b).length > SUSPEND_LIMIT / 2; names.shift()) {
          old.n += 1;
          old.sum += old.b[names[0]];
          delete old.b[names[0]];
        }
      } else {
        old.u += 1;
      }
    }
  }

  // A whole number of at least 0, or -1.
  function count(x) { return typeof x === 'number' && Math.floor(x) === x && x >= 0 ? x : -1; }

  // What an earlier launch left. Numbers that no launch of this page writes (not
  // numbers, below 0, more right than asked, a mean above 100%) are damage, left
  // out rather than averaged in.
  function readSuspendData(text) {
    try {
      var data = JSON.parse(text || 'null');
      if (!data || data.v !== 1) return;
      var old = data.old || {};
      var n = count(old.n), u = old.u === undefined ? 0 : count(old.u);
      var sum = typeof old.sum === 'number' && isFinite(old.sum) ? old.sum : -1;
      if (n >= 0 && u >= 0 && sum >= 0 && sum <= 100 * n) unnamed = { n: n, sum: sum, u: u };
      var best = old.b && typeof old.b === 'object' && !Array.isArray(old.b) ? old.b : {};
      Object.keys(best).forEach(function (k) {
        if (count(best[k]) >= 0 && best[k] <= 100) earlierBest[k] = best[k];
      });
      var named = Object.keys(earlierBest);
      var all = { n: unnamed.n + named.length, u: unnamed.u,
                  sum: named.reduce(function (total, k) { return total + earlierBest[k]; }, unnamed.sum) };
      if (all.n + all.u > 0) earlier = [all];
      results = (Array.isArray(data.r) ? data.r : []).filter(function (e) {
        return Array.isArray(e) && typeof e[0] === 'string' && typeof e[1] === 'string' &&
          count(e[2]) >= 0 && count(e[3]) >= 0 && e[2] <= e[3];
      }).map(function (e) {
        return { program: e[0], exercise: e[1], right: e[2], total: e[3], grade: '',
                 answers: [], sentences: [], not_found: [], round: count(e[5]) > 0 ? e[5] : 0, time: String(e[4] || '') };
      });
    } catch (e) {
      // Damaged: the record starts again.
    }
  }

  // The mean of the scored results, or null while there is none.
  // Each exercise counts once, by its best try; a practice round is no try at it.
  function meanPercent() {
    var n = unnamed.n, sum = unnamed.sum;
    var best = {};
    Object.keys(earlierBest).forEach(function (k) { best[k] = earlierBest[k]; });
    results.forEach(function (r) {
      if (r.total <= 0 || practised(r)) return;
      var id = interactionId(r);
      best[id] = Math.max(best.hasOwnProperty(id) ? best[id] : 0, percent(r));
    });
    Object.keys(best).forEach(function (k) { n += 1; sum += best[k]; });
    return n ? Math.round(sum / n) : null;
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

  // One result as an interaction of its own, numbered after those the system
  // holds; where it will not say how many, after those this page has written, so
  // that none is written over (a result sent again goes after them too).
  function writeInteraction(r) {
    var held = count(parseInt(get('cmi.interactions._count'), 10));
    var n = held >= 0 ? held : written;
    var at = 'cmi.interactions.' + n + '.';
    var made = set(at + 'id', interactionId(r));
    if (made) written = n + 1;
    var typed = r.sentences && r.sentences.length ? r.sentences : (r.answers || []).map(function (a) { return a.text; });
    // Each call made, whether or not one before it was refused.
    return [
      made,
      set(at + 'type', r.sentences && r.sentences.length ? 'fill-in' : 'performance'),
      set(at + 'time', clock(new Date(r.time))),
      set(at + 'student_response', typed.join('; ').slice(0, 255)),
      // A rewriting exercise is not marked: its sentences are for the teacher to read.
      set(at + 'result', r.total > 0 ? percent(r) : 'neutral')
    ].every(Boolean);
  }

  // The results not yet taken, the score, the status and the record, committed.
  // A refusal anywhere keeps them in this browser and says so; they go again with
  // the next result and at the end. `status` is the status to set, or null for
  // the one that the score gives so far.
  function reportToLms(status) {
    untaken = untaken.filter(function (r) { return !writeInteraction(r); });
    var mean = meanPercent();
    var ok = untaken.length === 0;
    // Only unscored work (the rewriting exercises) gives no score: never 0%.
    if (mean !== null) ok = set('cmi.core.score.min', 0) && set('cmi.core.score.max', 100) && set('cmi.core.score.raw', mean) && ok;
    if (status === null) status = mean === null ? 'incomplete' : mastery === null ? 'completed' : mean >= mastery ? 'passed' : 'incomplete';
    ok = set('cmi.core.lesson_status', status) && ok;
    ok = set('cmi.suspend_data', suspendData()) && ok;
    // Where the student is and for how long are no result: a refusal of them keeps nothing back.
    set('cmi.core.session_time', sessionTime());
    if (where && !(ui.resume && !ui.resume.hidden)) set('cmi.core.lesson_location', where);
    ok = commit() && ok;
    var was = lmsRefused;
    lmsRefused = !ok;
    if (lmsRefused) save();
    else if (was) showNote();
  }

  // When the tutorial ends or the page is closed, the session with the learning
  // system ends too; below the mastery score the student has then failed. A
  // launch with only unscored work has not.
  function finishLms() {
    if (!lms) return;
    var mean = meanPercent();
    reportToLms(mastery !== null && mean !== null ? (mean >= mastery ? 'passed' : 'failed') : null);
    call('LMSFinish', '');
    lms = null;
    finished = true;
    if (ui.resume) ui.resume.hidden = true;
  }

  // The tutorial has ended (its exit entry). Inside a learning system the session
  // ends with it and the tutorial does not start again: what the page says then,
  // for the line under the last screen. '' outside one (the tutorial starts again).
  function ended() {
    if (!launchedByLms) return '';
    finishLms();
    if (!lmsRefused) return 'The tutorial has ended. Your learning system has your results: you can close this window now.';
    return storageFailed
      ? 'The tutorial has ended. Your learning system did not take your last results, and this browser would not ' +
        'keep them: open Record to print them or save them as a file before you close this window.'
      : 'The tutorial has ended. Your learning system did not take your last results; they are kept in this ' +
        'browser. You can close this window now.';
  }

  // ---- Results from the exercises --------------------------------------------

  // Another tab of the tutorial in this browser may have changed the record since
  // this one read it: each change starts from what the browser holds now, so that
  // neither tab's results are lost.
  // Where the browser would not keep this tab's record, this tab's own is the one.
  function fresh() {
    if (!launchedByLms && !storageFailed) load();
  }

  var made = 0;  // results made by this page, for their ids
  function receive(result) {
    fresh();
    if (!(on || noSession || launchedByLms) || !isResult(result)) return;
    if (launchedByLms && !inItem(result.program)) {
      // Another lesson than the one the learning system gave: not reported, and the strip says so.
      leftOut = result.program;
      showNote();
      return;
    }
    leftOut = '';
    var time = new Date().toISOString();
    var r = {
      program: result.program, exercise: result.exercise, right: result.right, total: result.total,
      grade: String(result.grade || ''),
      answers: Array.isArray(result.answers) ? result.answers : [],
      sentences: Array.isArray(result.sentences) ? result.sentences : [],
      not_found: Array.isArray(result.not_found) ? result.not_found : [],
      round: result.round > 0 ? Math.floor(result.round) : 0,
      time: time,
      id: time + '-' + (++made) + '-' + Math.random().toString(36).slice(2, 10)
    };
    results.push(r);
    added.push(r);
    if (lms) {
      untaken.push(r);
      reportToLms(null);
    } else {
      // No session (refused, or ended with the tutorial): the browser keeps it.
      if (noSession || launchedByLms) lmsRefused = true;
      lastNotKept = !save();
      showNote();
    }
    if (ui.dialog && ui.dialog.open) render();
  }

  // ---- The control -------------------------------------------------------------

  function say(text) {
    if (!ui.message) return;
    ui.message.textContent = text;
    ui.message.hidden = !text;
  }

  // The strip below the screen says at once when the last result was not kept
  // where the student would think (the dialog is closed while the exercises go on).
  function noteText() {
    if (leftOut) {
      return 'Your learning system asked for the ' + item + ' lesson: this ' + leftOut +
        ' exercise is not sent to it, and is not kept.';
    }
    if (lmsRefused) {
      return storageFailed
        ? 'Your learning system did not take the last result, and this browser would not keep it: ' +
          'open Record to print it or save it as a file.'
        : 'Your learning system did not take the last result; it is kept in this browser.';
    }
    if (lastNotKept && storageFailed && !launchedByLms) {
      return 'This browser would not keep the last result (its storage is full or turned off): ' +
        'open Record to print it or save it as a file.';
    }
    return '';
  }
  function showNote() {
    if (!ui.note) return;
    var text = noteText();
    if (ui.note.textContent !== text) ui.note.textContent = text;
    ui.note.hidden = !text;
  }

  // The student's name, as the terminal edition's `zeb --student` takes it: at
  // most 64 characters of valid text, none of which would change what a teacher's
  // screen shows or the way the record reads. The reason, or '' for a good name.
  var LONGEST_NAME = 64;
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
    if (/\p{Cf}/u.test(name))
      return 'The student\'s name holds an unseen formatting character, which could make the record read wrongly: ' +
        'type it without that character.';
    return '';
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
    var whose = student ? ' for ' + student : '';
    ui.state.textContent = lmsRefused
      ? (storageFailed ? 'Your learning system did not take the last result, and this browser would not keep it: ' +
                         'the record is in this page only, until it is closed or reloaded: print it or save it as a file to keep it.'
                       : 'Your learning system did not take the last result; it is kept in this browser' + whose + '.')
      : launchedByLms ? 'Your learning system keeps this record' + whose + '.'
      : noSession ? 'Your learning system did not open a session: each exercise is kept in this browser' + whose + '.'
      : on && storageFailed ? 'A record is being kept for ' + (student || 'this student') +
          ' in this page only, until it is closed or reloaded: print it or save it as a file to keep it.'
      : on ? 'A record is being kept in this browser for ' + (student || 'this student') + '.'
           : 'No record is being kept. Type the student\'s name and choose Keep a record.';
    ui.start.hidden = on || launchedByLms || noSession;
    ui.stop.hidden = !on || launchedByLms || noSession;
    ui.clear.hidden = launchedByLms;
    if (!ui.name.value) ui.name.value = student;
    var body = ui.table.tBodies[0];
    body.replaceChildren();
    if (earlier.length) {
      var old = earlier[0];
      var summary = document.createElement('tr');
      var c = cell(summary, (old.n + old.u) + ' earlier exercises' +
        (old.n > 0 ? ', ' + Math.round(old.sum / old.n) + '% right on average' : ''));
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
    if (ui.class.hidden) ui.heading.textContent = 'Record' + (student ? ' of ' + student : '');
    ui.printed.textContent = 'Printed ' + new Date().toLocaleDateString();
  }

  // The module's own code (record_exports.cpp) writes the record's file and reads
  // a class's files, as the terminal edition's does: one writer and one reader for
  // both. Each call hands it text and takes its answer's bytes as they are (a
  // decoder would drop the byte-order mark); what is handed is freed.
  function inModule(exported) {
    var made = Array.prototype.slice.call(arguments, 1).map(function (t) { return allocateUTF8(t); });
    try {
      var at = exported.apply(null, made), end = at;
      while (at && HEAPU8[end]) ++end;
      return HEAPU8.slice(at, end);
    } finally {
      made.forEach(function (p) { _free(p); });
    }
  }
  function textOf(bytes) { return new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes); }

  // The file of the record, the same bytes as a file of `zeb --record` (CR LF line
  // ends), led by the byte-order mark that tells a spreadsheet it is UTF-8.
  function recordFile() { return inModule(_zeb_record_file, JSON.stringify(results), student); }
  function csv() { return textOf(recordFile()); }

  // The file's name keeps the student's letters, so that "José" is named as written.
  function saveFile() {
    var named = student.replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-+|-+$/g, '');
    if (!whenLoaded(function () { offerFile(recordFile(), 'grammar-record' + (named ? '-' + named : '') + '.csv'); }))
      say('The record can be saved once the tutorial has loaded: reload the page, then save it.');
  }

  // Runs `work` in the module; false when the module is not running (it failed to load).
  function whenLoaded(work) {
    try {
      work();
      return true;
    } catch (e) {
      return false;
    }
  }

  // A file the browser saves: its bytes, or its text (with its own byte-order mark).
  function offerFile(text, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  // ---- The Class view: a class's record files read together -------------------

  // The files opened so far, by name: one opened again takes its place. They are
  // read in this browser; nothing is sent anywhere.
  var classFiles = {};
  var classCsv = '';

  // What `zeb --report` names a file's student by when its lines name none: its
  // name without the ending.
  function stem(name) { return name.replace(/\.[^.]*$/, ''); }

  function openClassFiles(list) {
    var files = Array.prototype.slice.call(list || []);
    if (!files.length) return;
    showView(true);
    Promise.all(files.map(function (f) {
      return f.text().then(function (text) { classFiles[f.name] = text; },
                           function () { return f.name; });
    })).then(function (failed) {
      failed = failed.filter(Boolean);
      say(failed.length ? 'This browser could not read ' + failed.join(', ') + '.' : '');
      renderClass();
    });
  }

  function scoreText(s) { return s ? s.right + ' of ' + s.total + ' (' + s.percent + '%)' : '-'; }

  // One of the Class view's tables: a row for each of `rows`, its cell number
  // `header` the row's header.
  function fillTable(table, header, rows, cellsOf) {
    var body = table.tBodies[0];
    body.replaceChildren();
    rows.forEach(function (r) {
      var row = document.createElement('tr');
      cellsOf(r).forEach(function (text, i) { cell(row, text, i === header); });
      body.appendChild(row);
    });
    table.hidden = !rows.length;
  }

  var MISSED_SHOWN = 10;  // as the terminal's report lists
  function renderClass() {
    var names = Object.keys(classFiles).sort();
    var report = { students: [], exercises: [], missed: [], damaged: [], csv: '', results: 0 };
    // Read in the order of their names, as `zeb --report` reads a folder: a
    // student's first try is the same on both.
    if (names.length && !whenLoaded(function () {
      _zeb_class_begin();
      names.forEach(function (n) { inModule(_zeb_class_add, stem(n), classFiles[n]); });
      report = JSON.parse(textOf(inModule(_zeb_class_report)));
    })) say('The files can be read once the tutorial has loaded: reload the page, then open them again.');
    classCsv = report.results ? report.csv : '';
    var students = {};
    report.students.forEach(function (d) { students[d.student] = true; });
    var count = Object.keys(students).length;
    ui.classState.textContent = !names.length
      ? 'No record file is open yet.'
      : names.length + (names.length === 1 ? ' file read: ' : ' files read: ') +
        (report.results ? count + (count === 1 ? ' student, ' : ' students, ') + report.results +
                          (report.results === 1 ? ' result.' : ' results.')
                        : 'no results are kept in these records.');
    ui.classDamaged.replaceChildren();
    report.damaged.forEach(function (d) {
      var item = document.createElement('li');
      item.textContent = d;
      ui.classDamaged.appendChild(item);
    });
    ui.classDamaged.hidden = !report.damaged.length;
    fillTable(ui.classStudents, 0, report.students, function (d) {
      return [d.student, d.program, d.exercise, scoreText(d.first), scoreText(d.best), String(d.tries), String(d.rounds)];
    });
    fillTable(ui.classExercises, 1, report.exercises, function (e) {
      return [e.program, e.exercise, String(e.students), e.scored ? e.first_mean + '%' : '-', e.scored ? e.best_mean + '%' : '-'];
    });
    var shown = report.missed.slice(0, MISSED_SHOWN);
    fillTable(ui.classMissed, 2, shown, function (m) {
      return [m.program, m.exercise, m.item, String(m.students), m.wrong || 'none typed'];
    });
    ui.classMore.textContent = report.missed.length > shown.length
      ? 'And ' + (report.missed.length - shown.length) + ' more items, each missed by as many students or fewer ' +
        '(the saved file lists them all).' : '';
    ui.classMore.hidden = !ui.classMore.textContent;
    ui.classNone.hidden = !report.results || report.missed.length > 0;
    ui.classPrint.disabled = ui.classSave.disabled = !report.results;
  }

  // The dialog shows this browser's record or the class's.
  function showView(inClass) {
    ui.own.hidden = inClass;
    ui.class.hidden = !inClass;
    ui.dialog.classList.toggle('class-view', inClass);
    ui.heading.textContent = inClass ? 'Class report' : 'Record' + (student ? ' of ' + student : '');
    if (inClass) renderClass();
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
     'message', 'heading', 'printed', 'note', 'own', 'class', 'to-class', 'class-files', 'class-state', 'class-damaged',
     'class-students', 'class-exercises', 'class-missed', 'class-more', 'class-none', 'class-print', 'class-save',
     'class-clear', 'class-back'].forEach(function (id) {
      ui[id.replace(/-(.)/g, function (m, c) { return c.toUpperCase(); })] = document.getElementById('record-' + id);
    });
    if (!ui.dialog) return;
    ui.open.addEventListener('click', function () {
      fresh();
      showView(false);
      render();
      say(storageFailed ? ui.message.textContent : '');
      ui.dialog.showModal();
    });
    ui.close.addEventListener('click', function () { ui.dialog.close(); });
    ui.start.addEventListener('submit', function (e) {
      e.preventDefault();
      var name = ui.name.value.trim();
      var problem = name ? nameProblem(name) : 'Type the student\'s name first.';
      ui.name.setAttribute('aria-invalid', problem ? 'true' : 'false');
      if (problem) {
        say(problem);
        ui.name.focus();
        return;
      }
      fresh();
      student = name;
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
    ui.toClass.addEventListener('click', function () {
      say('');
      showView(true);
      ui.classFiles.focus();  // the button has gone: the keys stay in the dialog
    });
    ui.classBack.addEventListener('click', function () {
      say('');
      showView(false);
      render();
      ui.toClass.focus();
    });
    ui.classFiles.addEventListener('change', function () {
      openClassFiles(ui.classFiles.files);
      ui.classFiles.value = '';  // the same file chosen again is read again
    });
    // Files dropped anywhere on the dialog join the class; the browser opens none of them.
    ui.dialog.addEventListener('dragover', function (e) {
      e.preventDefault();
      if (e.dataTransfer) e.dataTransfer.dropEffect = 'copy';
    });
    ui.dialog.addEventListener('drop', function (e) {
      e.preventDefault();
      openClassFiles(e.dataTransfer && e.dataTransfer.files);
    });
    ui.classPrint.addEventListener('click', printRecord);
    ui.classSave.addEventListener('click', function () { if (classCsv) offerFile(classCsv, 'grammar-class-report.csv'); });
    ui.classClear.addEventListener('click', function () {
      classFiles = {};
      say('');
      renderClass();
      ui.classFiles.focus();
    });
    ui.clear.addEventListener('click', function () {
      // Every result goes: the teacher says so first.
      fresh();
      if (results.length && typeof window.confirm === 'function' &&
          !window.confirm('Clear the record? Its ' + results.length + ' exercise' + (results.length === 1 ? '' : 's') +
                          ' will be gone from this browser. Print the record or save it as a file first to keep them.')) return;
      results = [];
      added = [];
      cleared = new Date().toISOString();
      if (save()) say('The record is empty.');
      render();
    });
    // What another tab changes shows here too.
    window.addEventListener('storage', function (e) {
      if ((e.key !== STORE && e.key !== null) || launchedByLms) return;
      // Taken out of the browser (or all its storage cleared): this page's results go with it.
      if (e.newValue === null) added = [];
      if (load()) save();  // the other tab wrote over a result of this one's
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
    // The tutorial has ended (its exit entry): a learning system's session ends with
    // it; the line to show, or '' when the tutorial starts again.
    ended: ended,
    // Where the student is: the program, and the letter of its table's entry or ''.
    place: place,
    // For tests: the record as it stands.
    results: function () { return results.slice(); },
    csv: csv,
    suspendData: suspendData,
    inLms: function () { return lms !== null; },
    nameProblem: nameProblem
  };
})();
