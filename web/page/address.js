// The address: the site's programs, the one running shown in the address bar (so
// that Back and bookmarks work), and an address typed in or followed starting the
// program it names (load.js reads it: Module.address).
Zeb.address = (() => {
  const programs = [];  // {path, name, title}, in the order of the site's table
  let current = -1;
  const OURS = { tutorial: true };  // the state of each history entry that the page makes
  // The link's options hold (#NOUN?practice) until the student's own choice ends them.
  let linked = Module.address().options.indexOf('practice') >= 0;
  let linkedEntry = '';  // the entry the address names, for the program it starts; taken once
  // A teacher's lesson file, once opened: it runs as the program after the site's
  // own (index programs.length). `path` is where the address found it beside the
  // site; a file chosen or dropped has none, and the address stays as it was.
  let lesson = null;  // {title, path, shown}
  const isLesson = (index) => index === programs.length;
  const programAt = (index) => (isLesson(index) ? { name: 'LESSON', title: lesson.title } : programs[index]);

  // The address the page shows for a program: its name, and the link's options
  // while they hold, so that Back, a reload and a bookmark keep them.
  function addressOf(index) {
    const options = linked ? '?practice' : '';
    if (!isLesson(index)) return '#' + programs[index].name + options;
    return lesson.path ? '#lesson=' + encodeURI(lesson.path).replace(/[?#]/g, encodeURIComponent) + options : lesson.shown;
  }
  const indexOf = (name) => programs.findIndex((p) => p.name === name);

  // An address that names no program goes back to the running one's. Typed in or
  // followed from a link, it came as a new entry after the running program's (the
  // page marks each entry it makes or mends): the page steps back over it, so that
  // the next Back goes to the program before, not to the same one again.
  function onAddressChange(event) {
    const address = Module.address();
    const index = indexOf(address.name);
    if (address.lesson) {
      linked = address.options.indexOf('practice') >= 0;
      Zeb.controls.showPractice();
      if (!(isLesson(current) && lesson.path === address.lesson && !Zeb.keys.ended())) Zeb.lessonFile.fetch(address.lesson);
      return;
    }
    if (index < 0) {
      if (current < 0) return;
      const shown = addressOf(current);
      const fresh = history.state === null && new URL(event.oldURL).hash === shown;
      history.replaceState(OURS, '', shown);
      if (fresh) history.back();
      return;
    }
    // An address that names a program says whether practice is asked for.
    linked = address.options.indexOf('practice') >= 0;
    Zeb.controls.showPractice();
    linkedEntry = address.entry;
    if (index === current && !Zeb.keys.ended() && !address.entry) return;
    Zeb.keys.goTo(index);
  }

  return {
    setUp() { window.addEventListener('hashchange', onAddressChange); },
    add(path, name, title) { programs.push({ path, name, title }); },
    programs,
    // The program the address starts with (the main menu when it names none).
    first() {
      const address = Module.address();
      const index = indexOf(address.name);
      if (index >= 0) linkedEntry = address.entry;
      return Math.max(index, 0);
    },
    // The letter of the entry the address named, once; 0 when it named none.
    takeEntry() {
      const entry = linkedEntry;
      linkedEntry = '';
      return entry ? entry.charCodeAt(0) : 0;
    },
    // A program has started: the address bar shows it (not while the lesson file
    // the address names is on its way).
    started(index, newEntry) {
      current = index;
      if (Zeb.lessonFile.fetching()) return;
      const shown = addressOf(index);
      if (location.hash === shown) return;
      if (newEntry) history.pushState(OURS, '', shown);
      else history.replaceState(OURS, '', shown);
    },
    linked: () => linked,
    program: programAt,
    // A teacher's lesson file is ready in the module: it starts (from `path`
    // beside the site, or chosen on this computer when '').
    startLesson(title, path) {
      lesson = { title, path, shown: location.hash };
      Zeb.keys.goTo(programs.length);
    },
    // The running program's address again, after one that named what could not open.
    show() {
      if (current >= 0 && location.hash !== addressOf(current)) history.replaceState(OURS, '', addressOf(current));
    },
    // The student's own choice of practice ends the link's: the address no longer asks for it.
    unlink() {
      if (!linked) return;
      linked = false;
      if (current >= 0) history.replaceState(OURS, '', addressOf(current));
    }
  };
})();
