// The service worker: keeps one build's files so that the tutorial opens and runs
// with no network. The build writes its version and its files in below. The page
// itself is asked of the network first, so that a new build shows on the next
// visit; the versioned files never change under their names, so the kept copy
// serves. A new build's worker takes over at once and drops the old files.
'use strict';

var VERSION = 'unbuilt';
var FILES = [];
var PREFIX = 'zeb-';
var CACHE = PREFIX + VERSION;
var PAGE = './';
var PATIENCE_MS = 4000;  // a network this slow loses to the kept page

// The files whose names do not change are checked with the server; the
// versioned ones may come from the browser's own cache.
function request(file) {
  return new Request(file, { cache: /\.[0-9a-f]{10}\./.test(file) ? 'default' : 'no-cache' });
}

self.addEventListener('install', function (event) {
  // The versioned files come straight from the kept copy, without the worker's
  // own script between (where the browser can): a returning student's page gets
  // them sooner, and the network still serves one the copy lacks.
  // A browser that refuses them leaves every file to the fetch handler below.
  if (event.addRoutes && typeof URLPattern === 'function') {
    try {
      event.addRoutes(FILES.filter(function (file) { return /\.[0-9a-f]{10}\./.test(file); }).map(function (file) {
        return { condition: { urlPattern: new URLPattern(new URL(file, self.location.href).href) }, source: 'cache' };
      })).catch(function () {});
    } catch (e) {
      // as refused
    }
  }
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(request));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf(PREFIX) === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

function kept(what) {
  return caches.open(CACHE).then(function (cache) { return cache.match(what, { ignoreSearch: true }); });
}

// The page from the network, or the kept one when the network fails or is too slow.
// The timer goes once the network has answered, so that no page's wait outlives it.
function page(event) {
  var timer;
  var fromNetwork = fetch(event.request);
  var fallback = function () {
    return kept(PAGE).then(function (hit) { return hit || fromNetwork; });
  };
  var slow = new Promise(function (resolve) { timer = setTimeout(resolve, PATIENCE_MS); }).then(fallback);
  var settled = function () { clearTimeout(timer); };
  fromNetwork.then(settled, settled);
  return Promise.race([fromNetwork.catch(fallback), slow]);
}

self.addEventListener('fetch', function (event) {
  var req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  if (req.mode === 'navigate') {
    event.respondWith(page(event));
    return;
  }
  event.respondWith(kept(req).then(function (hit) { return hit || fetch(req); }));
});
