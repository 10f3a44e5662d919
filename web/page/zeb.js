// The page's scripts, one job to a file (web/page/), all inside the module's
// script in this order (web.cmake). They reach each other only through `Zeb`:
// each file adds one part to it (Zeb.screen, Zeb.keys ...) with the few functions
// the others use. ZebPage (page.js) is what the module calls, and ZebRecord
// (record.js) what the tests and a teacher's tools read.
const Zeb = {
  // A choice the browser keeps for the page; with storage refused (a private
  // window, a file) none is kept, and a choice holds until the page is left.
  kept(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  },
  keep(key, value) {  // null: none kept
    try {
      if (value === null) window.localStorage.removeItem(key);
      else window.localStorage.setItem(key, value);
    } catch (e) {
      // not kept
    }
  },
  // A file the browser saves: its bytes, or its text.
  offerFile(data, name, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  },
  // `n` with zeros before it to `width` digits.
  pad: (n, width = 2) => String(n).padStart(width, '0'),
  // A date's time of day in this browser's time zone: "15:50:23".
  clock: (d) => [d.getHours(), d.getMinutes(), d.getSeconds()].map((n) => Zeb.pad(n)).join(':'),
  // The record's date of an instant kept as text ("2027-01-04 15:50:23"), in this
  // browser's time zone, as `zeb --record` writes the terminal's; empty when the
  // text is no instant.
  recordDate(time) {
    const d = new Date(time);
    if (isNaN(d.getTime())) return '';
    return [d.getFullYear(), d.getMonth() + 1, d.getDate()].map((n) => Zeb.pad(n)).join('-') + ' ' + Zeb.clock(d);
  },
  // Runs `setUp` once the page's elements are there.
  whenParsed(setUp) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
    else setUp();
  },
  // A failure in the record never stops the tutorial: it goes to the console.
  guarded(what, work) {
    try {
      return work();
    } catch (e) {
      if (window.console) console.error(what, e);
      return undefined;
    }
  }
};
