// The page's loader, run in the page's head before anything is drawn: it says
// which title the page shows until the program draws it, fetches and starts the
// WebAssembly and the module's script, replaces the "Loading" line with a sentence
// that says what went wrong when it cannot, and keeps the site for offline use
// (the service worker). The single-file edition carries the module in itself
// (ZebModuleBytes, with its script after the page's elements) and is opened from a
// folder, where there is nothing to fetch and no worker to keep.
var Module = (function () {
  'use strict';

  // The page shows that its loader did not arrive until the loader says it did.
  document.documentElement.classList.add('loader');

  // The build puts the versioned names, the lessons' names and the edition here.
  var MODULE_FILE = 'zeb.wasm';
  var SCRIPT_FILE = 'zeb.js';
  var LESSONS = [];
  var SINGLE_FILE = false;
  var refusedByPolicy = false;
  var failed = false;

  // An address names a program, in any mix of capitals and small letters, and may
  // ask for options after a "?" (joined by "&"): #NOUN?practice, or name an entry
  // of the lesson's table after a "/": #NOUN/E. An option the page does not know
  // is left out. The page (web/page/address.js) reads it here too.
  // A teacher's lesson file beside the site takes the program's place:
  // #lesson=week3.lesson?practice (its path as a link writes it, %-encoded).
  var OPTIONS = ['practice'];
  function address() {
    var parts, lesson = '';
    try {
      var hash = location.hash.slice(1);
      var named = /^lesson=([^?]*)/i.exec(hash);
      if (named) {
        lesson = decodeURIComponent(named[1]);
        hash = hash.slice(named[0].length);
      }
      parts = decodeURIComponent(hash).split('?');
    } catch (e) {
      return { name: '', entry: '', lesson: '', options: [] };  // a damaged address names no program
    }
    var asked = parts.slice(1).join('&').toLowerCase().split('&');
    var place = lesson ? [''] : parts[0].toUpperCase().split('/');
    var entry = place.length === 2 && /^[A-Z]$/.test(place[1]) ? place[1] : '';
    return { name: place[0], entry: entry, lesson: lesson,
      options: OPTIONS.filter(function (o) { return asked.indexOf(o) >= 0; }) };
  }
  // A lesson's address shows the lessons' title, not the main menu's.
  if (LESSONS.indexOf(address().name) >= 0) document.documentElement.classList.add('lesson');

  function statusLine() { return document.getElementById('loading'); }

  // Keys typed while the tutorial loads wait for it (as a PC keeps the keys typed
  // while a program loads): the page takes them when it is set up.
  var early = [];
  function keepEarly(e) { early.push(e); }
  document.addEventListener('keydown', keepEarly);

  function show(sentence) {
    var line = statusLine();
    if (!line) {
      document.addEventListener('DOMContentLoaded', function () { show(sentence); });
      return;
    }
    line.textContent = sentence;
    document.documentElement.classList.add('unloaded');  // no screen, no cursor under it
    line.setAttribute('role', 'alert');
    line.className = 'failed';
    line.hidden = false;
  }

  // What went wrong, and what to do about it, in the words of a student's screen.
  var SENTENCES = {
    wasm: 'This browser cannot run the tutorial: it has no WebAssembly. ' +
      'Open the page in an up-to-date web browser, or ask whoever looks after this computer to turn WebAssembly on.',
    folder: 'The tutorial cannot load its program from a page opened from a folder. ' +
      'Open zeb.html instead (the tutorial in one file), or open the page from a web server.',
    offline: 'The tutorial could not be loaded: this computer is not connected to the network. ' +
      'Connect it and reload the page.',
    fetch: 'The tutorial could not be loaded from the web server (its program, FILE, did not arrive). ' +
      'Reload the page; if this happens again, tell whoever looks after the web site.',
    missing: 'The tutorial could not be loaded: the web server has no FILE (it answered STATUS). ' +
      'Tell whoever looks after the web site that its files are incomplete.',
    policy: 'The web server\'s security policy does not let this page run the tutorial\'s program (WebAssembly). ' +
      'Tell whoever looks after the web site to add \'wasm-unsafe-eval\' to script-src in its Content-Security-Policy.',
    damaged: 'The tutorial\'s program (FILE) is damaged and cannot run. ' +
      'Reload the page; if this happens again, tell whoever looks after the web site.',
    script: 'The tutorial could not be loaded: its script (FILE) did not arrive. ' +
      'Reload the page; if this happens again, tell whoever looks after the web site.'
  };

  function fail(kind, file, status) {
    if (failed) return;
    failed = true;
    show(SENTENCES[kind].replace('FILE', file || MODULE_FILE).replace('STATUS', status || ''));
  }

  document.addEventListener('securitypolicyviolation', function (e) {
    if (/script-src/.test(e.effectiveDirective || e.violatedDirective || '')) refusedByPolicy = true;
  });
  // A script of the page that does not arrive (the module's own included) shows as
  // an error on its element, not on the window.
  window.addEventListener('error', function (e) {
    var element = e.target;
    if (element && element.tagName === 'SCRIPT') fail('script', element.getAttribute('src'));
  }, true);

  function bytesOf(text) {
    var raw = atob(text);
    var bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  function compileFailure(error) {
    if (refusedByPolicy || /Content Security Policy|unsafe-eval|Refused/i.test(String(error && error.message))) {
      fail('policy');
    } else {
      fail('damaged');
    }
    throw error;
  }

  // The module compiles while the bytes arrive and while the page's other files
  // load, so that it is ready when the module's script asks for it.
  function compileModule(url) {
    if (location.protocol === 'file:') {
      fail('folder');
      return Promise.reject(new Error('no fetch from a folder'));
    }
    return fetch(url, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) {
        fail('missing', url, response.status + ' ' + response.statusText);
        throw new Error(url + ': ' + response.status);
      }
      // A server that does not send application/wasm gets the slower path, which
      // still works.
      var streaming = typeof WebAssembly.compileStreaming === 'function' &&
        /^application\/wasm\b/.test(response.headers.get('Content-Type') || '');
      if (streaming) return WebAssembly.compileStreaming(response).catch(compileFailure);
      return response.arrayBuffer().then(function (buffer) {
        return WebAssembly.compile(buffer).catch(compileFailure);
      });
    }, function (error) {
      fail(navigator.onLine === false ? 'offline' : 'fetch', url);
      throw error;
    });
  }

  function keepOffline() {
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function () {
        // No offline copy (a private window, a policy): the page still runs.
      });
    });
  }

  // The module is fetched and compiled, and its script fetched and run, once the
  // first frame, with the title, has been shown: done before, they would hold that
  // frame back (even asked for with the page, they slow the style sheet down). The
  // browser says when it showed the frame; asking it for an animation frame this
  // early would itself hold the first frame back. A tab that draws no frames
  // (hidden), or a browser that does not say, starts them a little later all the
  // same.
  var single = SINGLE_FILE;
  var hasWasm = typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  var compiled = null;
  var begun = false;
  function start() {
    if (begun) return;
    begun = true;
    if (hasWasm) {
      compiled = compileModule(MODULE_FILE);
      compiled.catch(function () {});  // reported on the page, not as an unhandled error
    }
    var script = document.createElement('script');
    script.src = SCRIPT_FILE;
    document.head.appendChild(script);
  }
  if (!single) {
    keepOffline();
    try {
      new PerformanceObserver(function () { setTimeout(start, 0); }).observe({ type: 'paint', buffered: true });
    } catch (e) {
      // no word of the first frame: the timer below starts them
    }
    setTimeout(start, 200);
  }

  return {
    address: address,
    earlyKeys: function () {
      document.removeEventListener('keydown', keepEarly);
      var keys = early;
      early = [];
      return keys;
    },
    instantiateWasm: function (imports, receive) {
      if (!hasWasm) {
        fail('wasm');
        throw new Error('no WebAssembly');
      }
      var started = single
        ? WebAssembly.instantiate(bytesOf(ZebModuleBytes), imports).catch(compileFailure)
        : compiled.then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) {
            return { instance: instance, module: module };
          }, compileFailure);
        });
      // The programs start once the page is set up (web/page/page.js does that when the
      // document is parsed); a module compiled early must not run ahead of it.
      started.then(function (result) {
        var run = function () { receive(result.instance, result.module); };
        if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', run);
        else run();
      }, function () {});
      return {};
    },
    onRuntimeInitialized: function () {
      var line = statusLine();
      if (line && !failed) line.hidden = true;
    },
    // The module's script stops here on a browser with no WebAssembly, before it
    // asks for the module.
    onAbort: function () {
      fail(typeof WebAssembly !== 'object' ? 'wasm' : 'damaged');
    }
  };
})();
