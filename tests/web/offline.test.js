// Installable and offline: the manifest and the service worker. After one visit the
// tutorial opens and runs with the network gone; after a new build is served the
// next visit runs it and the old build's files are dropped; Chromium's own
// installability check finds nothing missing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SITE, serveSite, launch, open, waitForText, waitForProgram, MENU_PROMPT } from './harness.js';

const ROOT = path.resolve(import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname), '../..');
const MODULE = path.join(path.dirname(SITE), 'module');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// A site folder of its own, which a test may build again; served, and removed
// after the test, passed or failed.
async function siteCopy(t, options) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-offline-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  fs.cpSync(SITE, path.join(folder, 'site'), { recursive: true });
  const site = await serveSite(path.join(folder, 'site'), options);
  t.after(site.close);
  return { ...site, folder };
}

// Builds the copy again from the same module with a changed style: a new version
// of every name that depends on it, as a new build would give.
function rebuild(copy, lessons) {
  const web = path.join(copy.folder, 'web');
  fs.cpSync(path.join(ROOT, 'web'), web, { recursive: true });
  fs.appendFileSync(path.join(web, 'zeb.css'), ':root { --build: second; }\n');
  execFileSync('python3', [path.join(web, 'make_site.py'), '--module', MODULE, '--web', web,
    '--site', path.join(copy.folder, 'site'), '--single', path.join(copy.folder, 'zeb.html'),
    '--lessons', lessons.join(',')]);
}

// Waits until the service worker has kept this build's files and controls the page.
function kept(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
    const names = await caches.keys();
    const files = [];
    for (const name of names) {
      for (const r of await (await caches.open(name)).keys()) files.push(new URL(r.url).pathname.slice(1));
    }
    return { names, files };
  });
}

const styleSheet = (page) => page.evaluate(() => document.querySelector('link[rel=stylesheet]').getAttribute('href'));

test('after one visit the tutorial opens and runs with no network', async (t) => {
  const copy = await siteCopy(t);
  const page = await open(browser, copy.url);
  await waitForText(page, MENU_PROMPT, 23);
  const { files } = await kept(page);
  for (const f of fs.readdirSync(path.join(copy.folder, 'site')).filter((n) => n !== 'index.html' && n !== 'sw.js')) {
    assert.ok(files.includes(f), `${f} kept`);
  }
  copy.close();
  await page.setOfflineMode(true);
  await page.reload();
  await waitForText(page, MENU_PROMPT, 23);
  await page.keyboard.type('b1');
  await waitForProgram(page, 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  // A new tab opened on the address with no network: the same.
  const again = await browser.newPage();
  await again.setOfflineMode(true);
  await again.goto(copy.url + '#PRONOUN');
  await waitForProgram(again, 'PRONOUN');
  await waitForText(again, MENU_PROMPT, 22);
  assert.deepEqual(page.errors, []);
  await again.close();
  await page.close();
});

test('after a new build is served, the next visit runs it and the old files are dropped', async (t) => {
  const copy = await siteCopy(t);
  const page = await open(browser, copy.url);
  await waitForText(page, MENU_PROMPT, 23);
  const first = await kept(page);
  const oldStyle = await styleSheet(page);
  assert.equal(first.names.length, 1);

  rebuild(copy, await page.evaluate(() => ZebPage.programs().slice(1)));  // the lessons, after the main menu
  const newStyle = fs.readdirSync(path.join(copy.folder, 'site')).find((f) => /^zeb\..*\.css$/.test(f));
  assert.notEqual(newStyle, oldStyle);
  await page.reload();
  await waitForText(page, MENU_PROMPT, 23);
  assert.equal(await styleSheet(page), newStyle);
  assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--build').trim()), 'second');

  // The new worker takes over and keeps only the new build.
  await page.waitForFunction(async (old) => {
    const names = await caches.keys();
    if (names.length !== 1) return false;
    const files = (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname.slice(1));
    return !files.includes(old) && files.length > 5;
  }, { polling: 200 }, oldStyle);
  const second = await kept(page);
  assert.notDeepEqual(second.names, first.names);
  assert.ok(second.files.includes(newStyle));

  // And the new build is what runs with no network.
  copy.close();
  await page.setOfflineMode(true);
  await page.reload();
  await waitForText(page, MENU_PROMPT, 23);
  assert.equal(await styleSheet(page), newStyle);
  await page.close();
});

// A server that lets browsers keep every file for an hour, as many do: the worker
// still asks it again for each file whose name stays the same from build to build
// (the page, the manifest, the icons), so that it never keeps an old build's; a
// versioned file it takes from the browser's cache, where the page left it. Once
// kept, a file is answered from the copy, not the network.
test('the worker asks the server again for the files whose names never change, and for no versioned file the browser has', async (t) => {
  const copy = await siteCopy(t, { headers: { 'Cache-Control': 'max-age=3600' } });
  const page = await open(browser, copy.url);
  await waitForText(page, MENU_PROMPT, 23);
  await kept(page);
  // The worker and its copy gone, the browser's cache left: the next visit keeps the files afresh.
  await page.evaluate(async () => {
    for (const r of await navigator.serviceWorker.getRegistrations()) await r.unregister();
    for (const name of await caches.keys()) await caches.delete(name);
  });
  // Unregistered, the worker goes once no page of the site is open.
  await page.goto('about:blank');
  copy.requests.length = 0;
  await page.goto(copy.url + '#NOUN');
  await waitForProgram(page, 'NOUN');
  const { files } = await kept(page);
  const asked = new Set(copy.requests.map((r) => r.name));
  const listed = JSON.parse(/var FILES=(\[[^\]]*\])/.exec(fs.readFileSync(path.join(copy.folder, 'site', 'sw.js'), 'utf8'))[1]);
  const versioned = (f) => /\.[0-9a-f]{10}\./.test(f);
  assert.ok(listed.some(versioned) && listed.some((f) => !versioned(f) && f !== './'), listed.join(' '));
  for (const f of listed) {
    if (f === './') continue;  // asked for by the visit itself
    assert.equal(asked.has('/' + f), !versioned(f), `${f}: asked for ${[...asked].join(' ')}`);
    assert.ok(files.includes(f), `${f} kept`);
  }
  // With the network gone (and the browser's cache passed by) every file but the
  // page itself comes from the copy.
  copy.close();
  await page.setOfflineMode(true);
  const answered = await page.evaluate((names) => Promise.all(names.map((f) =>
    fetch(f, { cache: 'no-store' }).then((r) => r.ok, () => false))), listed.filter((f) => f !== './'));
  assert.deepEqual(answered, listed.filter((f) => f !== './').map(() => true), listed.join(' '));
  await page.close();
});

test('Chromium finds the site installable: manifest, icons, worker', async () => {
  const site = await serveSite();
  const page = await open(browser, site.url);
  await waitForText(page, MENU_PROMPT, 23);
  await kept(page);
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.display, 'standalone');
  assert.ok(parsed.theme_color && parsed.name);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  // Every icon the manifest names is there, as the PNG it says.
  for (const icon of parsed.icons) {
    const data = fs.readFileSync(path.join(SITE, icon.src));
    assert.equal(data.subarray(1, 4).toString(), 'PNG');
    assert.equal(`${data.readUInt32BE(16)}x${data.readUInt32BE(20)}`, icon.sizes);
  }
  await page.close();
  site.close();
});
