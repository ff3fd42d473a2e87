// The page side of the web host: storage, fetch, the browser's language and pages, sound
// through Web Audio, and what a phone page must do (first touch, visibility, no gestures).
mergeInto(LibraryManager.library, {
  $fcPage: {
    audio: null,
    node: null,
    hidden: false,
    firstTouchDone: false,
    allocString: function (text) {
      const size = lengthBytesUTF8(text) + 1;
      const ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      return ptr;
    },
  },

  // Every entry saved under the prefix, as one JSON object (numbers are ints, strings strings).
  fc_store_load__deps: ['$fcPage', 'malloc'],
  fc_store_load: function (prefixPtr) {
    const prefix = UTF8ToString(prefixPtr);
    const entries = {};
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const name = localStorage.key(i);
        if (name.startsWith(prefix)) entries[name.slice(prefix.length)] = JSON.parse(localStorage.getItem(name));
      }
    } catch (e) {
      console.warn('farmcrowd: saved progress could not be read: ' + e);
    }
    return fcPage.allocString(JSON.stringify(entries));
  },

  // One entry, handed to the browser before the call returns: 1 once stored, 0 when refused.
  fc_store_save: function (prefixPtr, keyPtr, jsonPtr) {
    try {
      localStorage.setItem(UTF8ToString(prefixPtr) + UTF8ToString(keyPtr), UTF8ToString(jsonPtr));
      return 1;
    } catch (e) {
      console.warn('farmcrowd: progress could not be saved: ' + e);
      return 0;
    }
  },

  fc_http_get: function (id, urlPtr, timeoutMs) {
    const url = UTF8ToString(urlPtr);
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    const done = (status, body, error) => {
      clearTimeout(timer);
      const b = fcPage.allocString(body), e = fcPage.allocString(error);
      _fc_http_done(id, status, b, e);
      _free(b);
      _free(e);
    };
    // A page may read only its own site's answers (or those that allow it); asking another
    // site without CORS keeps the console free of refusals, and its answer stays unread.
    const own = new URL(url, location.href).origin === location.origin;
    fetch(url, {signal: abort.signal, cache: 'no-store', mode: own ? 'same-origin' : 'no-cors'})
      .then((r) => r.type === 'opaque' ? done(0, '', 'the answer of another site is not readable in a browser')
                                       : r.text().then((t) => done(r.status, t, '')))
      .catch((e) => done(0, '', abort.signal.aborted ? 'timed out' : String(e)));
  },
  fc_http_get__deps: ['$fcPage', 'free'],

  // The page's rewarded-video slot (ad_slot.js): without one no video is ever ready.
  fc_ad_ready: function () {
    const slot = window.farmcrowdAdSlot;
    return slot && slot.ready() ? 1 : 0;
  },
  fc_ad_show: function (id) {
    const slot = window.farmcrowdAdSlot;
    if (!slot || !slot.ready()) {
      _fc_ad_done(id, 0);
      return;
    }
    slot.show((watched) => _fc_ad_done(id, watched ? 1 : 0));
  },

  // A field of the scripted run the page asks for (window.farmcrowdRun, see page_run.h) as
  // text, or null when not set.
  fc_page_run__deps: ['$fcPage', 'malloc'],
  fc_page_run: function (fieldPtr) {
    const run = window.farmcrowdRun;
    const value = run ? run[UTF8ToString(fieldPtr)] : undefined;
    return value === undefined || value === null ? 0 : fcPage.allocString(String(value));
  },

  fc_open_url: function (urlPtr) {
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
  },

  fc_language__deps: ['$fcPage', 'malloc'],
  fc_language: function () {
    return fcPage.allocString(navigator.language || 'en');
  },

  // Sound: a processor node pulls stereo frames from the mixer. Browsers start audio only
  // from a user gesture, so the context is made (or resumed) on the first touch.
  fc_audio_start__deps: ['$fcPage'],
  fc_audio_start: function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const unlock = () => {
      if (!fcPage.audio) {
        fcPage.audio = new Context();
        const node = fcPage.audio.createScriptProcessor(2048, 0, 2);
        const rate = fcPage.audio.sampleRate;
        node.onaudioprocess = (e) => {
          const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
          const ptr = _fc_audio_render(left.length, rate) >> 2;
          const mixed = HEAPF32;
          for (let i = 0; i < left.length; ++i) {
            left[i] = mixed[ptr + 2 * i];
            right[i] = mixed[ptr + 2 * i + 1];
          }
        };
        node.connect(fcPage.audio.destination);
        fcPage.node = node;
      }
      if (!fcPage.hidden) fcPage.audio.resume();
    };
    for (const kind of ['touchend', 'mouseup', 'keydown']) window.addEventListener(kind, unlock, true);
  },

  // What the page offers its scripts (a test in the browser, a curious developer):
  // window.farmcrowd.drawItems(), the draw items of the current frame in CSS pixels (see
  // render/draw_items.h); audioNode(), the node the game's sound leaves by (null before the
  // first touch); fastForward(seconds), that much game time played at once, undrawn.
  fc_page_offer_start__deps: ['$fcPage'],
  fc_page_offer_start: function () {
    window.farmcrowd = Object.assign(window.farmcrowd || {}, {
      drawItems: () => JSON.parse(UTF8ToString(_fc_draw_items())),
      audioNode: () => fcPage.node,
      fastForward: (seconds) => _fc_fast_forward(seconds),
    });
  },

  // After the browser's back: the game used it (its entry goes back on top of the history), or
  // left it (the browser goes back past the page, as it would for any other page).
  fc_page_back_done: function (left) {
    if (left) history.back();
    else history.pushState({farmcrowd: 'back'}, '');
  },

  // The page's language is the one the game's texts are shown in.
  fc_page_language: function (codePtr) {
    document.documentElement.lang = UTF8ToString(codePtr);
  },

  // Touches on the canvas, in its CSS pixels, to fc_touch (0 start, 1 move, 2 end).
  fc_touch_start: function () {
    const canvas = Module['canvas'];
    const send = (kind) => (e) => {
      const box = canvas.getBoundingClientRect();
      for (const t of e.changedTouches) _fc_touch(kind, t.identifier, t.clientX - box.left, t.clientY - box.top);
    };
    canvas.addEventListener('touchstart', send(0), {passive: true});
    canvas.addEventListener('touchmove', send(1), {passive: true});
    canvas.addEventListener('touchend', send(2), {passive: true});
    canvas.addEventListener('touchcancel', send(2), {passive: true});
  },

  // Phone page behaviour: fullscreen on the first tap where allowed, pause and silence while
  // hidden, persistent storage asked for once.
  // The safe area's insets (notch, home indicator) in CSS pixels: left, top, right, bottom.
  fc_safe_area__deps: ['$fcPage'],
  fc_safe_area: function (out) {
    if (!fcPage.safeProbe) {
      const probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;padding:' +
        'env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) ' +
        'env(safe-area-inset-left,0px)';
      document.body.appendChild(probe);
      fcPage.safeProbe = probe;
    }
    const style = getComputedStyle(fcPage.safeProbe);
    const sides = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom];
    for (let i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = parseFloat(sides[i]) || 0;
  },

  // Counts the canvas' size changes into an int of the game's memory.
  fc_watch_canvas: function (resizes) {
    new ResizeObserver(() => { HEAP32[resizes >> 2] += 1; }).observe(Module['canvas']);
  },

  fc_page_start__deps: ['$fcPage'],
  fc_page_start: function () {
    const first = () => {
      if (fcPage.firstTouchDone) return;
      fcPage.firstTouchDone = true;
      const root = document.documentElement;
      if (root.requestFullscreen && !document.fullscreenElement)
        root.requestFullscreen({navigationUI: 'hide'})
          .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
          .catch(() => {});
    };
    window.addEventListener('touchend', first, true);
    document.addEventListener('visibilitychange', () => {
      fcPage.hidden = document.visibilityState === 'hidden';
      if (fcPage.audio) fcPage.hidden ? fcPage.audio.suspend() : fcPage.audio.resume();
      _fc_page_visibility(fcPage.hidden ? 0 : 1);
    });
    // No scrolling, zooming, pull-to-refresh or mouse events made up from touches. A touch
    // the browser already scrolls with can't be cancelled, and trying would be an error.
    for (const kind of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'])
      document.addEventListener(kind, (e) => { if (e.cancelable) e.preventDefault(); }, {passive: false});
    document.addEventListener('contextmenu', (e) => e.preventDefault());
    // The browser's back (a phone's back button or gesture) is the game's back key: the page
    // keeps an entry of its own on top of the history to catch it, and puts it back once the
    // game has used the key (fc_page_back_done).
    history.pushState({farmcrowd: 'back'}, '');
    window.addEventListener('popstate', () => _fc_back());
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().then((granted) => console.log('farmcrowd: persistent storage ' +
                                                                (granted ? 'granted' : 'not granted')));
  },
});
