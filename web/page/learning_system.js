// A learning system that launched the page (SCORM 1.2): the page reports each
// result to it, with the score, the status, where the student is and a compact
// copy of the record (suspend_data), and the learning system keeps the record in
// place of the browser.
Zeb.lms = (() => {
  // What a learning system must take in cmi.suspend_data (SCORM 1.2: 4,096 characters).
  const SUSPEND_LIMIT = 4096;
  const store = Zeb.store;
  const record = store.record;
  let lms = null;             // the learning system's API, while its session is open
  let launched = false;       // then the browser keeps nothing: the learning system does
  let noSession = false;      // a learning system is there but opened no session: the browser keeps the results
  let refused = false;        // the learning system did not take the last result: the browser keeps it
  let untaken = [];           // results the learning system has not taken yet, sent again with the next
  let written = 0;            // interactions this page has written, should the system's count not be readable
  let mastery = null;         // the package's mastery score, when the learning system gives one
  let item = '';              // the program the package's item launched (its address): only its results are reported
  let leftOut = '';           // the program of the last result that the item does not report
  let began = 0;              // when this launch opened its session
  let where = '';             // where the student is: "NOUN/E" in an entry, "NOUN" at its table
  let goBack = '';            // where an earlier launch left the student, to offer going back to
  let finished = false;       // the session has ended (LMSFinish): nothing more is reported
  let resume = null;          // the offer to go back there, while it stands
  let earlier = [];           // a summary of results too old to keep whole, as the table shows it
  let unnamed = { n: 0, sum: 0, u: 0 };  // in it, what older launches summarised without the exercises' names
  const earlierBest = {};     // and each exercise's best percentage, by its interaction id

  // The API object is window.API in this window, a parent frame or the opener's.
  function climb(win) {
    for (let hops = 0; win && hops < 16; ++hops) {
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
  function findApi() {
    const api = climb(window);
    if (api) return api;
    try {
      return window.opener ? climb(window.opener) : null;
    } catch (e) {
      return null;
    }
  }

  // Every call to the learning system goes through here: one that throws, answers
  // false or an error never stops the tutorial.
  function call(name, ...args) {
    if (!lms) return '';
    try {
      const answer = lms[name](...args);
      return answer === undefined || answer === null ? '' : String(answer);
    } catch (e) {
      return '';
    }
  }
  const get = (element) => call('LMSGetValue', element);
  const set = (element, value) => call('LMSSetValue', element, String(value)) === 'true';
  const commit = () => call('LMSCommit', '') === 'true';
  const offering = () => resume !== null && !resume.hidden;

  function start() {
    const api = findApi();
    if (!api) return;
    lms = api;
    if (call('LMSInitialize', '') !== 'true') {
      // The learning system would not open a session: the page works as the
      // site does, and keeps each result in this browser.
      lms = null;
      noSession = true;
      return;
    }
    launched = true;
    began = Date.now();
    // The item's address names its lesson (index.html#PRONOUN); the main menu's, or none, the whole course.
    item = Module.address().name;
    record.on = true;
    record.results = [];  // what this browser kept belongs to the site, not to this launch
    record.student = get('cmi.core.student_name');
    const score = parseFloat(get('cmi.student_data.mastery_score'));
    mastery = isFinite(score) ? score : null;
    const status = get('cmi.core.lesson_status');
    if (status === '' || status === 'not attempted') set('cmi.core.lesson_status', 'incomplete');
    readSuspendData(get('cmi.suspend_data'));
    const left = get('cmi.core.lesson_location');
    if (/^[A-Z]{1,16}(\/[A-Z])?$/.test(left)) goBack = left;
    written = Math.max(count(parseInt(get('cmi.interactions._count'), 10)), 0);
    set('cmi.core.exit', 'suspend');
    commit();
    // A page kept to come back to (the browser's back-forward cache) is not gone yet:
    // its results are committed, and the session ends when it is hidden for good.
    window.addEventListener('pagehide', (e) => {
      if (!e.persisted) finish();
      else if (lms) report(null);
    });
  }

  // The item reports its own lesson's results; the main menu's item, or a launch
  // at an address that names no lesson, every result.
  const inItem = (program) => !item || ZebPage.programs().indexOf(item) <= 0 || program === item;

  // SCORM 1.2's time span, HHHH:MM:SS.SS: the time of this launch so far.
  function sessionTime() {
    const centis = Math.max(Math.floor((Date.now() - began) / 10), 0);
    const pad = Zeb.pad;
    const hours = Math.min(Math.floor(centis / 360000), 9999);
    return pad(hours, 4) + ':' + pad(Math.floor(centis / 6000) % 60) + ':' + pad(Math.floor(centis / 100) % 60) +
      '.' + pad(centis % 100);
  }

  // The page tells where the student is: the program running, and in a lesson the
  // entry of its table (its letter) or the table itself. The learning system keeps
  // it with the record, for the next launch to offer going back there.
  function place(program, letter) {
    if (!launched || finished || !inItem(program)) return;
    const now = program + (letter ? '/' + letter : '');
    if (goBack) {
      offerGoingBack(program);  // asked once, as the launch starts
      goBack = '';
    }
    // The student has gone somewhere else than where the launch starts: the question is moot.
    else if (offering() && letter) hideOffer();
    if (now === where) return;
    where = now;
    if (lms && !offering()) set('cmi.core.lesson_location', where);
  }

  function button(text, pressed) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.addEventListener('click', pressed);
    return b;
  }
  // A plain question in the strip below the screen, while the tutorial starts as usual.
  function offerGoingBack(program) {
    const there = goBack;
    const parts = there.split('/');
    // Where the launch starts anyway (the program's own table), or a program this site has not: nothing to offer.
    if (ZebPage.programs().indexOf(parts[0]) < 0 || (there === program && !parts[1])) return;
    const controls = document.getElementById('controls');
    if (!controls) return;
    const box = document.createElement('div');
    box.id = 'record-resume';
    const question = document.createElement('p');
    question.id = 'record-resume-question';
    question.setAttribute('role', 'status');
    const yes = button('Yes', () => {
      hideOffer();
      location.hash = '#' + there;
    });
    box.setAttribute('role', 'group');
    box.setAttribute('aria-labelledby', question.id);
    box.append(question, yes, button('No', hideOffer));
    controls.insertBefore(box, controls.firstChild);
    resume = box;
    question.textContent = 'Go back to where you were: ' + parts[0] + (parts[1] ? ', entry ' + parts[1] : '') + '?';
  }
  function hideOffer() {
    if (!offering()) return;
    const focused = resume.contains(document.activeElement);
    resume.hidden = true;
    if (lms && where) set('cmi.core.lesson_location', where);
    const typist = document.getElementById('typist');
    if (focused && typist) typist.focus({ preventScroll: true });
  }

  // suspend_data holds the record compactly: recent results whole (without their
  // answers), older ones summarised as the count of scored ones and the sum of
  // their percentages, and the count of unscored ones (the rewriting exercises,
  // which are not marked and count as no score at all, never as 0%).
  function suspendData() {
    const results = record.results;
    const kept = results.map((r) => {
      const e = [r.program, r.exercise, r.right, r.total, r.time || ''];
      if (store.practised(r)) e.push(r.round);
      return e;
    });
    // The summary keeps each exercise's best percentage by name, so that a later
    // try of it counts as the same exercise; `n` and `sum` are what older launches
    // summarised without names.
    const old = { n: unnamed.n, sum: unnamed.sum, u: unnamed.u, b: Object.assign({}, earlierBest) };
    for (let first = 0; ; ++first) {
      const text = JSON.stringify({ v: 1, old, r: kept.slice(first) });
      if (text.length <= SUSPEND_LIMIT || first === kept.length) return text.length <= SUSPEND_LIMIT ? text : '';
      summarise(old, results[first]);
    }
  }
  // A result too old to keep whole goes into the summary.
  function summarise(old, gone) {
    if (store.practised(gone)) return;  // a practice round counts in no score
    if (gone.total <= 0) {
      old.u += 1;
      return;
    }
    const id = interactionId(gone);
    old.b[id] = Math.max(old.b.hasOwnProperty(id) ? old.b[id] : 0, store.percent(gone));
    // The names take at most half the room, the oldest going into the count without names.
    for (const names = Object.keys(old.b); JSON.stringify(old.b).length > SUSPEND_LIMIT / 2; names.shift()) {
      old.n += 1;
      old.sum += old.b[names[0]];
      delete old.b[names[0]];
    }
  }

  // A whole number of at least 0, or -1.
  const count = (x) => (typeof x === 'number' && Math.floor(x) === x && x >= 0 ? x : -1);

  // What an earlier launch left. Numbers that no launch of this page writes (not
  // numbers, below 0, more right than asked, a mean above 100%) are damage, left
  // out rather than averaged in.
  function readSuspendData(text) {
    try {
      const data = JSON.parse(text || 'null');
      if (!data || data.v !== 1) return;
      readSummary(data.old || {});
      record.results = (Array.isArray(data.r) ? data.r : []).filter((e) =>
        Array.isArray(e) && typeof e[0] === 'string' && typeof e[1] === 'string' &&
          count(e[2]) >= 0 && count(e[3]) >= 0 && e[2] <= e[3]
      ).map((e) => ({
        program: e[0], exercise: e[1], right: e[2], total: e[3], grade: '',
        answers: [], sentences: [], not_found: [], round: count(e[5]) > 0 ? e[5] : 0, time: String(e[4] || '')
      }));
    } catch (e) {
      // Damaged: the record starts again.
    }
  }
  function readSummary(old) {
    const n = count(old.n), u = old.u === undefined ? 0 : count(old.u);
    const sum = typeof old.sum === 'number' && isFinite(old.sum) ? old.sum : -1;
    if (n >= 0 && u >= 0 && sum >= 0 && sum <= 100 * n) unnamed = { n, sum, u };
    const best = old.b && typeof old.b === 'object' && !Array.isArray(old.b) ? old.b : {};
    for (const k of Object.keys(best)) {
      if (count(best[k]) >= 0 && best[k] <= 100) earlierBest[k] = best[k];
    }
    const named = Object.keys(earlierBest);
    const all = { n: unnamed.n + named.length, u: unnamed.u,
                  sum: named.reduce((total, k) => total + earlierBest[k], unnamed.sum) };
    if (all.n + all.u > 0) earlier = [all];
  }

  // The mean of the scored results, or null while there is none.
  // Each exercise counts once, by its best try; a practice round is no try at it.
  function meanPercent() {
    let n = unnamed.n, sum = unnamed.sum;
    const best = Object.assign({}, earlierBest);
    for (const r of record.results) {
      if (r.total <= 0 || store.practised(r)) continue;
      const id = interactionId(r);
      best[id] = Math.max(best.hasOwnProperty(id) ? best[id] : 0, store.percent(r));
    }
    for (const k of Object.keys(best)) {
      n += 1;
      sum += best[k];
    }
    return n ? Math.round(sum / n) : null;
  }

  // A SCORM identifier has no blanks: NOUN.Page-2-Exercise-1, and its rounds of
  // practice NOUN.Page-2-Exercise-1.practice-1.
  function interactionId(r) {
    const id = (r.program + '.' + r.exercise).replace(/[^A-Za-z0-9.]+/g, '-').replace(/-+$/, '');
    const round = store.practised(r) ? '.practice-' + r.round : '';
    return id.slice(0, 255 - round.length) + round;
  }

  // One result as an interaction of its own, numbered after those the system
  // holds; where it will not say how many, after those this page has written, so
  // that none is written over (a result sent again goes after them too).
  function writeInteraction(r) {
    const held = count(parseInt(get('cmi.interactions._count'), 10));
    const n = held >= 0 ? held : written;
    const at = 'cmi.interactions.' + n + '.';
    const made = set(at + 'id', interactionId(r));
    if (made) written = n + 1;
    const rewriting = r.sentences && r.sentences.length;
    const typed = rewriting ? r.sentences : (r.answers || []).map((a) => a.text);
    // Each call made, whether or not one before it was refused.
    return [
      made,
      set(at + 'type', rewriting ? 'fill-in' : 'performance'),
      set(at + 'time', Zeb.clock(new Date(r.time))),
      set(at + 'student_response', typed.join('; ').slice(0, 255)),
      // A rewriting exercise is not marked: its sentences are for the teacher to read.
      set(at + 'result', r.total > 0 ? store.percent(r) : 'neutral')
    ].every(Boolean);
  }

  // The results not yet taken, the score, the status and the record, committed.
  // A refusal anywhere keeps them in this browser and says so; they go again with
  // the next result and at the end. `status` is the status to set, or null for
  // the one that the score gives so far.
  function report(status) {
    untaken = untaken.filter((r) => !writeInteraction(r));
    const mean = meanPercent();
    let ok = untaken.length === 0;
    // Only unscored work (the rewriting exercises) gives no score: never 0%.
    if (mean !== null) ok = set('cmi.core.score.min', 0) && set('cmi.core.score.max', 100) && set('cmi.core.score.raw', mean) && ok;
    if (status === null) status = mean === null ? 'incomplete' : mastery === null ? 'completed' : mean >= mastery ? 'passed' : 'incomplete';
    ok = set('cmi.core.lesson_status', status) && ok;
    ok = set('cmi.suspend_data', suspendData()) && ok;
    // Where the student is and for how long are no result: a refusal of them keeps nothing back.
    set('cmi.core.session_time', sessionTime());
    if (where && !offering()) set('cmi.core.lesson_location', where);
    ok = commit() && ok;
    const was = refused;
    refused = !ok;
    if (refused) store.save();
    else if (was) Zeb.dialog.showNote();
  }

  // When the tutorial ends or the page is closed, the session with the learning
  // system ends too; below the mastery score the student has then failed. A
  // launch with only unscored work has not.
  function finish() {
    if (!lms) return;
    const mean = meanPercent();
    report(mastery !== null && mean !== null ? (mean >= mastery ? 'passed' : 'failed') : null);
    call('LMSFinish', '');
    lms = null;
    finished = true;
    if (resume) resume.hidden = true;
  }

  // The tutorial has ended (its exit entry). Inside a learning system the session
  // ends with it and the tutorial does not start again: what the page says then,
  // for the line under the last screen. '' outside one (the tutorial starts again).
  function ended() {
    if (!launched) return '';
    finish();
    if (!refused) return 'The tutorial has ended. Your learning system has your results: you can close this window now.';
    return record.storageFailed
      ? 'The tutorial has ended. Your learning system did not take your last results, and this browser would not ' +
        'keep them: open Record to print them or save them as a file before you close this window.'
      : 'The tutorial has ended. Your learning system did not take your last results; they are kept in this ' +
        'browser. You can close this window now.';
  }

  // A result from an exercise, for the learning system: false when the record
  // takes it no further (the item does not report its program).
  function take(r) {
    if (launched && !inItem(r.program)) {
      // Another lesson than the one the learning system gave: not reported, and the strip says so.
      leftOut = r.program;
      Zeb.dialog.showNote();
      return false;
    }
    leftOut = '';
    return true;
  }
  // A result the record has kept: to the learning system, or to the browser when
  // there is no session (refused, or ended with the tutorial).
  function send(r) {
    if (lms) {
      untaken.push(r);
      report(null);
      return;
    }
    if (noSession || launched) refused = true;
    record.lastNotKept = !store.save();
    Zeb.dialog.showNote();
  }

  // The strip's line about the learning system, or '' when it has none to say.
  function note() {
    if (leftOut) {
      return 'Your learning system asked for the ' + item + ' lesson: this ' + leftOut +
        ' exercise is not sent to it, and is not kept.';
    }
    if (!refused) return '';
    return record.storageFailed
      ? 'Your learning system did not take the last result, and this browser would not keep it: ' +
        'open Record to print it or save it as a file.'
      : 'Your learning system did not take the last result; it is kept in this browser.';
  }

  return {
    start, place, ended, take, send, note, suspendData,
    open: () => lms !== null,
    launched: () => launched,
    noSession: () => noSession,
    refused: () => refused,
    keptInBrowser: () => !launched || refused,
    earlier: () => earlier
  };
})();
