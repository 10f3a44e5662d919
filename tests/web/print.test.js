// The rewriting exercise's printout on the page: the listing goes to the print
// dialog as plain text, or to a file where the browser cannot print. The
// browser's own Print prints the screen as it stands.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tutorialSession, cells, text, waitForText, waitIdle, MENU_PROMPT } from './harness.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

// The ten sentences of the noun lesson's rewriting exercise, the fourth left empty.
async function listing(page) {
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('f');
  await waitForText(page, 'Type N for NEXT screen.');
  await page.keyboard.type('n');
  for (let k = 1; k <= 10; ++k) {
    if (k !== 4) await page.keyboard.type(`Sentence number ${k} by Anna Lee.`);
    await page.keyboard.press('Enter');
  }
  await waitForText(page, 'Type Z for a list of your sentence.');
  await page.keyboard.type('z');
  await waitForText(page, 'To return to INDEX, type I.');
  await waitIdle(page);
}

// The lines as the printer gets them, without the CR of each line end.
let expected = '  1.  Sentence number 1 by Anna Lee.';
for (let k = 2; k <= 10; ++k)
  expected += `\n ${k < 10 ? ' ' : ''}${k}.  ${k === 4 ? '' : `Sentence number ${k} by Anna Lee.`}`;
expected += '\n \n ';

test('P sends the exact listing to the print dialog, and the screen carries on', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => {
    window.printed = [];
    window.print = () => {
      const out = document.getElementById('printout');
      window.printed.push({ text: out.textContent, font: getComputedStyle(out).fontFamily });
    };
  });
  await listing(page);
  const screen = await cells(page);
  // Each P is a printout of its own, once the student has let go of the last.
  await page.keyboard.type('p');
  await page.waitForFunction(() => window.printed.length === 1);
  await new Promise((r) => setTimeout(r, 1000));
  await page.keyboard.type('P');
  await page.waitForFunction(() => window.printed.length === 2);
  const printed = await page.evaluate(() => window.printed);
  for (const p of printed) assert.equal(p.text, expected);
  // Printed alone, in a monospace font.
  const media = await page.evaluate(() => {
    const rule = [...document.styleSheets[0].cssRules].find((r) => r.media && r.media.mediaText === 'print');
    return rule.cssText;
  });
  assert.match(media, /#printout \{[^}]*display: block/);
  assert.match(media, /monospace/);
  assert.deepEqual(await cells(page), screen);
  await page.keyboard.type('n');
  await waitForText(page, 'To continue, type N.  To return the INDEX, type I.');
  await page.close();
});

// A held P repeats 30 times a second for three seconds: one printout. Two
// presses with another key between them are two.
test('a held P prints once, and a P after another key prints again', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  await listing(page);
  for (let repeat = 0; repeat <= 90; ++repeat) {
    await page.keyboard.down('KeyP');  // again while down: a repeat
    await new Promise((r) => setTimeout(r, 33));
  }
  await page.keyboard.up('KeyP');
  await new Promise((r) => setTimeout(r, 1500));
  await waitIdle(page);
  assert.equal(await page.evaluate(() => window.printed), 1);
  await page.keyboard.type('pxp');
  await page.waitForFunction(() => window.printed === 3);
  await new Promise((r) => setTimeout(r, 1500));
  assert.equal(await page.evaluate(() => window.printed), 3);
  await page.keyboard.type('n');
  await waitForText(page, 'To continue, type N.  To return the INDEX, type I.');
  await page.close();
});

// The page tells a press from a repeat by the key event's own flag: each press
// prints, however soon after the last, and a held key's repeats never print, even
// when they begin long after the press (a slow repeat delay).
test('each press of P prints and a held P prints once, whenever its repeats begin', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  await listing(page);
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  const cases = [
    { name: 'two presses 400 ms apart', printouts: 2, keys: async () => {
      await page.keyboard.press('KeyP');
      await sleep(400);
      await page.keyboard.press('KeyP');
    } },
    { name: 'two presses 60 ms apart', printouts: 2, keys: async () => {
      await page.keyboard.press('KeyP');
      await sleep(60);
      await page.keyboard.press('KeyP');
    } },
    { name: 'held: 90 repeats at 30 a second after a delay of 900 ms', printouts: 1, keys: async () => {
      await page.keyboard.down('KeyP');
      await sleep(900);
      for (let repeat = 0; repeat < 90; ++repeat) {
        await page.keyboard.down('KeyP');  // again while down: a repeat
        await sleep(33);
      }
      await page.keyboard.up('KeyP');
    } },
  ];
  for (const c of cases) {
    await page.evaluate(() => { window.printed = 0; });
    await c.keys();
    await sleep(1200);
    await waitIdle(page);
    assert.equal(await page.evaluate(() => window.printed), c.printouts, c.name);
  }
  await page.keyboard.type('n');
  await waitForText(page, 'To continue, type N.  To return the INDEX, type I.');
  await page.close();
});

test('where the browser cannot print, the listing is offered as a text file', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => {
    window.print = undefined;
    window.saved = [];
    HTMLAnchorElement.prototype.click = function () {
      const link = this;
      fetch(link.href).then((r) => r.text()).then((t) => window.saved.push({ name: link.download, text: t }));
    };
  });
  await listing(page);
  await page.keyboard.type('p');
  await page.waitForFunction(() => window.saved.length === 1);
  const saved = await page.evaluate(() => window.saved[0]);
  assert.equal(saved.text, expected);
  assert.match(saved.name, /\.txt$/);
  await page.close();
});

// The text that a print of the page holds, with each row's trailing blanks cut.
async function printed(page) {
  await page.evaluate(() => window.print());
  assert.equal(await page.evaluate(() => window.printView), 'screen');
  await page.emulateMediaType('print');
  const out = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    const style = getComputedStyle(screen.querySelector('.row span'));
    return { text: document.body.innerText, colour: style.color, background: style.backgroundColor };
  });
  await page.emulateMediaType(null);
  out.text = out.text.split('\n').map((line) => line.trimEnd()).join('\n').trim();
  return out;
}

test('the browser\'s own Print prints the screen as it stands, as black text; after a listing too', async () => {
  const page = await session.open('#NOUN');
  // The browser's print dialog, as the page sees it; the test looks at the print
  // view while it is open.
  await page.evaluate(() => {
    window.print = () => {
      window.dispatchEvent(new Event('beforeprint'));
      window.printView = document.body.classList.contains('listing') ? 'listing' : 'screen';
      window.dispatchEvent(new Event('afterprint'));
    };
  });
  await waitForText(page, MENU_PROMPT, 22);
  await waitIdle(page);
  const rows = (screen) => screen.map((r, i) => text(screen, i + 1).trimEnd()).join('\n').trim();
  let out = await printed(page);
  assert.equal(out.text, rows(await cells(page)));
  assert.match(out.text, /Table of Contents/);
  assert.equal(out.colour, 'rgb(0, 0, 0)');
  assert.equal(out.background, 'rgba(0, 0, 0, 0)');
  // A listing from P prints alone; a later Print is the screen again.
  await page.keyboard.type('f');
  await waitForText(page, 'Type N for NEXT screen.');
  await page.keyboard.type('n');
  for (let k = 1; k <= 10; ++k) await page.keyboard.press('Enter');
  await waitForText(page, 'Type Z for a list of your sentence.');
  await page.keyboard.type('z');
  await waitForText(page, 'To return to INDEX, type I.');
  await page.keyboard.type('p');
  await page.waitForFunction(() => window.printView === 'listing');
  await waitIdle(page);
  out = await printed(page);
  assert.equal(out.text, rows(await cells(page)));
  await page.close();
});
