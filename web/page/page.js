// What the module calls (screen/web/page.cpp's EM_JS functions): ZebPage, the
// page's half of the web platform, made of the parts in web/page/. The tests read
// the page through it too.
const ZebPage = (() => {
  // The record keeps where the student is, for a learning system; a failure there
  // never stops the tutorial.
  function place(program, letter) {
    if (Zeb.record) Zeb.guarded('The record could not take the place:', () => Zeb.record.place(program, letter));
  }

  function setUp() {
    Zeb.screen.setUp();
    Zeb.controls.setUp();
    Zeb.reader.setUp();
    Zeb.screen.follow();
    Zeb.keys.setUp();
    Zeb.address.setUp();
    Zeb.printing.setUp();
    Zeb.lessonFile.setUp();
    Zeb.screen.field().focus({ preventScroll: true });
  }
  Zeb.whenParsed(setUp);

  // The last screen stays, dimmed, under one line; any key starts the main menu.
  function waitRestart(failure) {
    Zeb.reader.typing('');  // an answer cut off ends with its program
    Zeb.reader.settle();
    Zeb.keys.reset();
    const failureLine = document.getElementById('failure');
    const banner = document.getElementById('ended');
    failureLine.textContent = failure;
    failureLine.hidden = !failure;
    document.body.classList.add('ended');
    // Inside a learning system the session ends here and the tutorial stays ended:
    // the line says what became of the results instead.
    const last = (Zeb.record && Zeb.guarded('The record could not end:', Zeb.record.ended)) || '';
    if (last) banner.lastChild.nodeValue = last;
    banner.hidden = false;
    Zeb.reader.say(banner.innerText.replace(/\s+/g, ' ').trim());
    if (last) return new Promise(() => {});
    return Zeb.keys.afterEnd().then((index) => {
      document.body.classList.remove('ended');
      banner.hidden = true;
      return index;
    });
  }

  // The teacher's record: one result (the JSON of zeb_page_record in
  // screen/web/page.cpp) with the time it came. It goes to window.zebRecord (the
  // record's, or a teacher's tool's in its place); a failure there never stops the
  // tutorial.
  function record(json) {
    let result;
    try {
      result = JSON.parse(json);
    } catch (e) {
      return;
    }
    result.time = new Date().toISOString();
    if (typeof window.zebRecord === 'function') {
      Zeb.guarded('The record could not take a result:', () => window.zebRecord(result));
    }
  }

  const address = Zeb.address, keys = Zeb.keys, reader = Zeb.reader, screen = Zeb.screen;
  return {
    addProgram: address.add,
    firstProgram: address.first,
    // The letter of the table's entry that the address named for the program being
    // started (#NOUN/E), once; 0 when it named none.
    linkedEntry: address.takeEntry,
    // The names of the site's programs, as the address shows them.
    programs: () => address.programs.map((p) => p.name),
    // Takes a program off the site, as a test takes a file off a copied drive.
    withdraw(path) {
      for (const p of address.programs) if (p.path === path) p.path = null;
    },
    findProgram: (path) => address.programs.findIndex((p) => p.path === path),
    // The running program shows in the address bar and the title.
    started(index, newEntry) {
      keys.started();
      reader.typing('');  // an answer cut off ends with its program
      address.started(index, newEntry);
      Zeb.lessonFile.started();
      const program = address.program(index);
      screen.element().dataset.program = program.name;
      document.title = program.title + ' - Grammar tutorial';
      place(program.name, '');
    },
    // Where the student is in a lesson (page.cpp): at its table ('') or in the entry of that letter.
    place,
    // The program the address names, as the address has it (one the site may not have).
    addressed: () => Module.address().name,
    caption: reader.caption,
    describe: reader.describe,
    beginScreen: reader.beginScreen,
    typing: reader.typing,
    drawRow: screen.drawRow,
    moveCursor: screen.moveCursor,
    takeKey: keys.takeKey,
    waitKey: keys.waitKey,
    keyWithin: keys.keyWithin,
    sleep: keys.sleep,
    discardKeys: keys.discard,
    // Whether the student practises the items missed (asked by the module at each key).
    practice: Zeb.controls.practice,
    keysWaiting: keys.waitingKeys,
    keepKeys: keys.keep,
    waiting: keys.waiting,
    waitRestart,
    print: Zeb.printing.print,
    record,
    // For tests: what the screen reader was told last, a row each.
    said: reader.said,
    // For tests and benchmarks: the screen as cells.
    cells: screen.cells
  };
})();
