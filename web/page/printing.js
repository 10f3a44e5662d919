// Printing: the browser's own Print prints the screen as it stands, as text; a
// listing sent by the program prints alone, or goes to a file where the browser
// cannot print.
Zeb.printing = (() => {
  let printout;
  let listingPending = false;
  let printing = Promise.resolve();  // settles once the last printout has gone to the dialog

  function setUp() {
    printout = document.getElementById('printout');
    window.addEventListener('beforeprint', () => {
      if (!listingPending) document.body.classList.remove('listing');
      listingPending = false;
    });
    window.addEventListener('afterprint', () => document.body.classList.remove('listing'));
  }

  // The listing goes to the print dialog once the screen is drawn.
  function print(text) {
    printout.textContent = text;
    document.body.classList.add('listing');
    listingPending = true;
    printing = new Promise((resolve) => {
      setTimeout(() => {
        try {
          if (typeof window.print === 'function') window.print();
          else Zeb.offerFile(text, 'sentences.txt', 'text/plain');
        } finally {
          resolve();
        }
      }, 0);
    });
  }

  return { setUp, print, done: () => printing };
})();
