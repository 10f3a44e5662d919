// The page's own controls in the strip below the screen: the clear colours, the
// text size and the practice of missed items, each kept in this browser.
Zeb.controls = (() => {
  let clearToggle, sizeChoice, practiceToggle;
  const media = (query) => (window.matchMedia ? window.matchMedia(query) : null);

  // The clear colours: asked for by the system (more contrast) or chosen on the
  // page, and the choice kept in this browser.
  const CHOICE = 'zeb.colours';
  const moreContrast = media('(prefers-contrast: more)');
  // A high-contrast mode of the system always gets them (see the style sheet).
  const forcedColours = media('(forced-colors: active)');
  const asked = (query) => !!(query && query.matches);
  function showColours() {
    const chosen = Zeb.kept(CHOICE);  // none: the system decides
    const forced = asked(forcedColours);
    const clear = forced || chosen === 'clear' || (chosen !== 'pc' && asked(moreContrast));
    document.documentElement.classList.toggle('clear', clear);
    clearToggle.checked = clear;
    clearToggle.disabled = forced;
  }
  // Turned off while the system asks for more contrast, the PC colours are kept
  // as the student's choice; turned off otherwise, the system decides again.
  function onColoursChosen() {
    if (clearToggle.checked) Zeb.keep(CHOICE, 'clear');
    else if (asked(moreContrast)) Zeb.keep(CHOICE, 'pc');
    else Zeb.keep(CHOICE, null);
    document.documentElement.classList.toggle('clear', clearToggle.checked);
  }

  // The text size, kept in this browser as the colours are.
  const SIZE = 'zeb.size';
  function showSize() {
    const chosen = Zeb.kept(SIZE);  // none: the screen fits the window
    const known = [...sizeChoice.options].some((o) => o.value === chosen);
    sizeChoice.value = known ? chosen : '1';
    Zeb.screen.setScale(+sizeChoice.value);
  }
  function onSizeChosen() {
    Zeb.keep(SIZE, sizeChoice.value);
    Zeb.screen.setScale(+sizeChoice.value);
    Zeb.screen.fit();
  }

  // Practice of the items an exercise missed: chosen on the page and kept in this
  // browser as the colours are, or asked for by the address (a teacher's link,
  // #NOUN?practice), which turns it on for the visit without keeping it: the next
  // student at this browser finds the page as it was.
  const PRACTICE = 'zeb.practice';
  function showPractice() {
    practiceToggle.checked = Zeb.address.linked() || Zeb.kept(PRACTICE) === 'on';
  }
  function onPracticeChosen() {
    Zeb.keep(PRACTICE, practiceToggle.checked ? 'on' : 'off');
    if (!practiceToggle.checked) Zeb.address.unlink();
  }

  function listen(control, show, chosen) {
    show();
    control.addEventListener('change', chosen);
  }
  function setUp() {
    const controls = document.getElementById('controls');
    // The controls and the text field come into use with the page's script.
    controls.querySelectorAll('label, button').forEach((control) => { control.hidden = false; });
    Zeb.screen.field().hidden = false;
    clearToggle = document.getElementById('clear-colours');
    practiceToggle = document.getElementById('practice');
    sizeChoice = document.getElementById('text-size');
    listen(clearToggle, showColours, onColoursChosen);
    listen(practiceToggle, showPractice, onPracticeChosen);
    listen(sizeChoice, showSize, onSizeChosen);
    // Chosen with a pointer, the keys go back to the program, as before the click;
    // chosen from the keyboard, the focus stays on the control.
    let byPointer = false;
    controls.addEventListener('pointerdown', () => { byPointer = true; });
    controls.addEventListener('keydown', () => { byPointer = false; });
    for (const control of [clearToggle, practiceToggle, sizeChoice]) {
      control.addEventListener('change', () => { if (byPointer) Zeb.screen.field().focus(); });
    }
    for (const query of [moreContrast, forcedColours]) {
      if (query && query.addEventListener) query.addEventListener('change', showColours);
    }
    window.addEventListener('storage', (e) => {
      if (e.key === CHOICE) showColours();
      if (e.key === PRACTICE) showPractice();
      if (e.key === SIZE) {
        showSize();
        Zeb.screen.fit();
      }
    });
  }

  return {
    setUp, showPractice,
    // Whether the student practises the items missed, as the control shows it.
    practice: () => (practiceToggle ? practiceToggle.checked : false)
  };
})();
