// Starts both programs on their canvases. What each program is doing is
// in window.mekaviewPage[name]: the module (its `frames` shown so far),
// and, once it has ended, its exit status. Around the programs: the
// loading indicator and plain sentences for what fails to load, the end
// with a button to start again, the canvas's name for a screen reader,
// the menu from a long press, the Menu button and the keyboard, the
// program's keys as buttons, the full screen, the help, a first visit's
// hint, and the offline copy.
(function() {
  var config = window.mekaviewConfig || {};
  var page = window.mekaviewPage = {};
  // A finger's device: no focus ring at load, the hint on the long press.
  var touch = window.matchMedia('(pointer: coarse)').matches;

  // ---- what each canvas is called, as the program's state changes ----

  var modeActions = {
    '\u5c55\u793a\u6a21\u5f0f': '',                          // 展示模式
    '\u8d70\u8def\u6a21\u5f0f': 'walking',                   // 走路模式
    '\u723d\u5566\u6a21\u5f0f': 'doing the squat dance',     // 爽啦模式
    '\u8e22\u7403\u6a21\u5f0f': 'kicking a ball',            // 踢球模式
    '\u6b66\u88dd\u6a21\u5f0f': 'armed and firing',          // 武裝模式
    '\u98db\u884c\u6a21\u5f0f': 'flying',                    // 飛行模式
    '\u8b8a\u8eab\u6a21\u5f0f': 'changing shape',            // 變身模式
  };
  var subjects = {mekaview: 'the robot', armview: 'one robot arm in wireframe'};

  function name(state) {
    var s = state.name + ': ' + subjects[state.name];
    if (state.failed)
      return s + ', not running';
    if (state.ended)
      return s + ', ended';
    if (!state.module || !state.module.frames)
      return s + ', loading';
    if (!state.moving)
      return s + ', standing still';
    return s + ' ' + (state.action || 'moving');
  }

  function rename(state) {
    if (!state.canvas)
      return;  // armview, before its start
    var text = name(state);
    if (state.canvas.getAttribute('aria-label') !== text)
      state.canvas.setAttribute('aria-label', text);
  }

  // Moving: drawing frame after frame, as an animation or a held key does;
  // at rest nothing is drawn but a frame for each key. Two frames in the
  // last second, so that a slow phone's walk is still a walk.
  setInterval(function() {
    for (var n in page) {
      var state = page[n], frames = state.module ? state.module.frames : 0;
      var drawn = frames - (state.lastFrames || 0);
      state.moving = drawn + (state.lastDrawn || 0) >= 2;
      state.lastFrames = frames;
      state.lastDrawn = drawn;
      rename(state);
    }
  }, 500);

  // ---- the menu from a long press, the Menu button and the keyboard ----

  // As the right button gives it: pressed and released at x, y. For a
  // key, the menu opens with its first item chosen, and the keys typed
  // before it shows (it comes with the program's next turn) go to it.
  function openMenu(state, x, y, fromKeys) {
    if (!state.module || state.ended)
      return;
    if (fromKeys) {
      state.module.menuFromKeys = true;
      state.typedEarly = [];
      waitForMenu(state, state.typedEarly, 60);
    }
    var at = {clientX: x, clientY: y, button: 2, bubbles: true, cancelable: true, view: window};
    state.canvas.dispatchEvent(new MouseEvent('mousedown', Object.assign({buttons: 2}, at)));
    window.dispatchEvent(new MouseEvent('mouseup', Object.assign({buttons: 0}, at)));
  }

  function openMenuAtCentre(state, fromKeys) {
    var r = state.canvas.getBoundingClientRect();
    openMenu(state, Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2), fromKeys);
  }

  // Keys held for a menu that never came (the program ended) are dropped
  // after `frames` frames: they were meant for the menu, not the robot.
  function waitForMenu(state, typed, frames) {
    if (state.typedEarly !== typed)
      return;
    if (frames <= 0 || state.ended)
      state.typedEarly = null;
    else
      requestAnimationFrame(function() { waitForMenu(state, typed, frames - 1); });
  }

  // The menu is up: the keys held for it are given to it, in order.
  function giveTypedEarly(state) {
    var typed = state.typedEarly || [];
    state.typedEarly = null;
    typed.forEach(function(k) {
      document.activeElement.dispatchEvent(new KeyboardEvent('keydown', Object.assign({bubbles: true,
        cancelable: true}, k)));
    });
  }

  function stateOf(target) {
    for (var n in page)
      if (page[n].canvas === target)
        return page[n];
    return null;
  }

  // Before the program's own listener: Tab and Shift+Tab move on as on any
  // page, the menu key and Shift+F10 open the menu.
  window.addEventListener('keydown', function(e) {
    var coming = page.mekaview && page.mekaview.typedEarly;
    if (coming) {
      e.preventDefault();
      e.stopPropagation();
      coming.push({key: e.key, code: e.code, shiftKey: e.shiftKey, ctrlKey: e.ctrlKey,
                   altKey: e.altKey, metaKey: e.metaKey});
      return;
    }
    var state = stateOf(e.target);
    if (!state)
      return;
    if (e.key === 'Tab') {
      e.stopPropagation();
    } else if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
      e.preventDefault();
      e.stopPropagation();
      openMenuAtCentre(state, true);
    } else if (e.key === 'f') {
      state.action = 'firing';
    }
  }, true);

  // A finger held still for 500 ms, or the browser's own long press.
  var press = null;  // {state, id, x, y, timer, opened}
  var letGo = false;  // that finger has just been lifted
  function endPress() {
    if (press)
      clearTimeout(press.timer);
    press = null;
  }
  function pressed(state, e) {
    endPress();
    if (e.pointerType !== 'touch' && e.pointerType !== 'pen')
      return;
    var p = press = {state: state, id: e.pointerId, x: e.clientX, y: e.clientY, opened: false};
    p.timer = setTimeout(function() { longPress(p); }, 500);
  }
  function longPress(p) {
    if (press !== p || p.opened)
      return;
    p.opened = true;
    openMenu(p.state, p.x, p.y);
  }

  function wire(state) {
    var canvas = state.canvas;
    canvas.addEventListener('pointerdown', function(e) { pressed(state, e); });
    canvas.addEventListener('pointermove', function(e) {
      if (press && press.id === e.pointerId && Math.hypot(e.clientX - press.x, e.clientY - press.y) > 10)
        endPress();
    });
    canvas.addEventListener('pointerup', function(e) {
      if (press && press.opened && press.id === e.pointerId)
        letGo = true;
      endPress();
    });
    canvas.addEventListener('pointercancel', endPress);
    // The finger that opened the menu lets go: that is no tap (no left
    // button, nothing chosen, the menu stays).
    canvas.addEventListener('touchend', function(e) {
      if (letGo)
        e.preventDefault();
      letGo = false;
    });
    canvas.addEventListener('contextmenu', function(e) {
      e.preventDefault();
      if (press && press.state === state)
        longPress(press);
    });
    canvas.addEventListener('webglcontextlost', function() { contextLost(state); });
    canvas.addEventListener('webglcontextrestored', function() { contextBack(state); });
    canvas.addEventListener('mekaview-menu', function(e) {
      var button = document.getElementById(state.name + '-menu-button');
      if (button)
        button.setAttribute('aria-expanded', String(e.detail.open));
      if (e.detail.open) {
        releaseKeys();
        hideHint();
        giveTypedEarly(state);
      }
      var chosen = e.detail.own[e.detail.own.length - 1];
      if (chosen in modeActions)
        state.action = modeActions[chosen];
    });
  }

  // ---- the GPU letting go of a picture ----

  // The GL layer keeps the context restorable and draws again once it is
  // given back; if it is not, within 3 s of the page being in view, a
  // sentence says so, with a button to reload.
  function contextLost(state) {
    var lost = state.lost = {timer: null};
    function wait() {
      clearTimeout(lost.timer);
      if (state.lost !== lost)
        return;
      if (document.hidden)
        return document.addEventListener('visibilitychange', wait, {once: true});
      lost.timer = setTimeout(function() {
        if (state.lost === lost)
          sayLost(state, lost);
      }, 3000);
    }
    wait();
  }
  function sayLost(state, lost) {
    var note = lost.note = document.createElement('span');
    note.className = 'context-lost';
    note.textContent = 'The graphics processor has let go of ' + state.name + "'s picture and " +
                       'has not given it back.';
    var reload = document.createElement('button');
    reload.type = 'button';
    reload.textContent = 'Reload the page';
    reload.addEventListener('click', function() { location.reload(); });
    note.appendChild(reload);
    document.getElementById(state.name + '-status').appendChild(note);
  }
  function contextBack(state) {
    var lost = state.lost;
    state.lost = null;
    if (lost && lost.note)
      lost.note.remove();
  }

  // ---- loading, failing, ending, starting again ----

  // A file's bytes; came(bytes so far, its size or 0 where the server
  // does not say it, as when it comes compressed) as they come.
  function fetchFile(file, came) {
    return fetch(file).then(function(r) {
      if (!r.ok)
        throw new Error('Could not load ' + file + ': the server answered ' + r.status +
                        (r.statusText ? ' ' + r.statusText : '') + '. Reload the page later.');
      if (!r.body || !r.body.getReader)
        return r.arrayBuffer();
      var size = r.headers.get('Content-Encoding') ? 0 : Number(r.headers.get('Content-Length')) || 0;
      var reader = r.body.getReader(), chunks = [], received = 0;
      return (function more() {
        return reader.read().then(function(part) {
          if (part.done) {
            var all = new Uint8Array(received), at = 0;
            chunks.forEach(function(c) {
              all.set(c, at);
              at += c.length;
            });
            return all.buffer;
          }
          chunks.push(part.value);
          received += part.value.length;
          came(received, size);
          return more();
        });
      })();
    }, function() {
      throw new Error('Could not load ' + file + ': check the connection, then reload.');
    }).then(null, function(e) {
      // A body cut off on the way.
      if (/^Could not load/.test(e.message))
        throw e;
      throw new Error('Could not load ' + file + ': check the connection, then reload.');
    });
  }

  // The record of one program, kept across starts again (its files once
  // loaded, its frames counted for its name); what one run has is reset.
  function stateFor(name) {
    var state = page[name] = page[name] || {
      name: name, canvas: null, files: null, lastFrames: 0, moving: false, action: '',
    };
    Object.assign(state, {module: null, running: false, ended: false, failed: false, status: null,
                          errors: []});
    state.statusLine = document.getElementById(name + '-status');
    state.loading = document.getElementById(name + '-loading');
    return state;
  }

  // A program started again gets a fresh canvas: nothing of the last one's
  // listeners or GL context stays.
  function freshCanvas(state) {
    var old = document.getElementById(state.name);
    state.canvas = state.canvas ? old.cloneNode(false) : old;
    if (state.canvas !== old)
      old.replaceWith(state.canvas);
  }

  function showLoading(state) {
    state.statusLine.classList.remove('ended');
    state.statusLine.textContent = '';
    state.loading.hidden = false;
    rename(state);
  }

  // How much of the program's .wasm has come: a bar where its size is
  // known (sent as it is), and the kilobytes; the `came` of its fetchFile.
  function countArrival(state) {
    var bar = state.loading.querySelector('progress'), words = state.loading.querySelector('span');
    return function(received, size) {
      if (size) {
        bar.max = 1;
        bar.value = Math.min(received / size, 1);
      }
      words.textContent = 'Loading ' + state.name + '\u2026 ' + Math.round(received / 1000) + ' kB';
    };
  }

  function say(state, text) {
    state.statusLine.textContent = text;
  }

  function fail(state, text) {
    state.failed = true;
    state.loading.hidden = true;
    say(state, text);
    rename(state);
  }

  // The program's end, said with a button to start it again.
  function ended(state, code) {
    state.ended = true;
    state.status = code;
    state.loading.hidden = true;
    rename(state);
    if (state.failed)
      return;  // its own sentence stays
    say(state, (state.errors.length ? state.errors.join('\n') + '\n' : '') +
        state.name + ' has ended (exit status ' + code + ').');
    state.statusLine.classList.add('ended');
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Start ' + state.name + ' again';
    again.addEventListener('click', function() { state.restart(); });
    state.statusLine.appendChild(again);
    // The canvas had the keys; now the button has them.
    var focus = document.activeElement;
    if (!focus || focus === document.body || focus === state.canvas)
      again.focus();
  }

  // Until the first frame, the indicator.
  function watchFirstFrame(state) {
    if (state.module && state.module.frames > 0) {
      state.loading.hidden = true;
      rename(state);
      // The keys go to the robot from the start, with no click, and the
      // page stays where it is. On a finger's device no focus ring sits on
      // it until a key is pressed.
      if (state.name === 'mekaview' && (document.activeElement === document.body || !document.activeElement)) {
        if (touch) {
          state.canvas.classList.add('quiet-focus');
          state.canvas.addEventListener('keydown', function(e) {
            if (e.isTrusted)  // a real keyboard's, not an on-screen key's
              state.canvas.classList.remove('quiet-focus');
          });
        }
        state.canvas.focus({preventScroll: true});
      }
    } else if (!state.failed && !state.ended) {
      requestAnimationFrame(function() { watchFirstFrame(state); });
    }
  }

  // The program's files (the .js by its script tag, the .wasm fetched),
  // kept for a start again once loaded. mekaview draws its texture images
  // itself as it starts: the page fetches none.
  function loadFiles(state, factoryName) {
    var name = state.name;
    var files = state.files || Promise.all([
      typeof window[factoryName] === 'function' ? null :
        Promise.reject(new Error('Could not load ' + name + '.js: check the connection, then reload.')),
      fetchFile(name + '.wasm', countArrival(state)),
    ]);
    files.then(function() {
      state.files = files;
    }, function() {});
    return files;
  }

  // What emscripten's module is given: the canvas, the loaded files, the
  // environment, and where its messages and its end go.
  function moduleOptions(state, loaded, env) {
    var name = state.name, wasm = loaded[1];
    return {
      canvas: state.canvas,
      // mekaview's window stays 1200 x 600 in whatever room the layout
      // gives its canvas; armview's follows its frame, which reshapes it.
      fixedWindow: name === 'mekaview',
      thisProgram: name,
      // mekaview's two views (its display's viewports), one above the
      // other where the layout gives the canvas a box taller than wide.
      stackedViews: name === 'mekaview' ? [[0, 0, 600, 600], [500, 0, 600, 600]] : [],
      preserveDrawingBuffer: !!config.preserveDrawingBuffer,
      print: function(text) { console.log(text); },
      printErr: function(text) {
        console.warn(text);
        state.errors.push(text);
        say(state, state.errors.join('\n'));
      },
      instantiateWasm: function(imports, done) {
        WebAssembly.instantiate(wasm, imports).then(function(r) { done(r.instance, r.module); },
          function() { fail(state, 'Could not start ' + name + ': ' + name + '.wasm is damaged. Reload the page.'); });
        return {};
      },
      preRun: [function(m) {
        for (var key in env)
          m.ENV[key] = env[key];
      }],
      onFail: function(text) { fail(state, text); },
      onAbort: function() {
        if (!state.failed && !state.ended)
          fail(state, name + ' has stopped on an error. Reload the page to start it again.');
      },
      postRun: [function() { state.running = true; }],
      // exit(): the program has ended; nothing of it runs any more. (The
      // same call comes, with status 0, when main first waits for the
      // browser and so returns to it: the program goes on then.)
      quit: function(code, toThrow) {
        if (!state.running && code === 0)
          throw toThrow;
        ended(state, code);
        throw toThrow;
      },
    };
  }

  function start(name, factoryName, env) {
    var state = stateFor(name);
    freshCanvas(state);
    wire(state);
    showLoading(state);
    state.restart = function() { start(name, factoryName, env); };
    loadFiles(state, factoryName).then(function(loaded) {
      window[factoryName](moduleOptions(state, loaded, env)).then(function(m) { state.module = m; },
                                                                   function() {});
      state.module = null;
      requestAnimationFrame(function() { watchFirstFrame(state); });
    }, function(e) {
      fail(state, e.message);
    });
  }

  // The end of a program comes as an exception out of its last turn: it
  // has been said on the page already.
  function isEnd(e) {
    if (e && e.name === 'ExitStatus')
      return true;
  }
  window.addEventListener('error', function(e) {
    if (isEnd(e.error))
      e.preventDefault();
  });
  window.addEventListener('unhandledrejection', function(e) {
    if (isEnd(e.reason))
      e.preventDefault();
  });

  // ---- the program's keys as buttons ----

  // Each press gives the key as the keyboard does, and repeats it while
  // held as a keyboard does: after 500 ms, 30 times a second. Each finger
  // has its own; none repeats into a menu or a box: a held key stops when
  // one opens.
  var held = {};  // by pointer: {timer}
  function releaseKeys(pointerId) {
    for (var id in held) {
      if (pointerId === undefined || String(pointerId) === id) {
        clearTimeout(held[id].timer);
        clearInterval(held[id].timer);
        delete held[id];
      }
    }
  }
  function menuOrBoxUp() {
    return document.querySelector('.mekaview-menu, dialog[open]') !== null;
  }

  function wireControls(name) {
    var box = document.getElementById(name + '-controls');
    if (!box)
      return;
    if (config.onScreenControls === true || config.onScreenControls === false)
      document.body.classList.add(config.onScreenControls ? 'controls-on' : 'controls-off');
    function key(k, repeat) {
      var state = page[name];
      if (!state || !state.canvas)
        return;
      state.canvas.dispatchEvent(new KeyboardEvent('keydown', {key: k, repeat: repeat, bubbles: true,
                                                               cancelable: true}));
      if (k === 'f')
        state.action = 'firing';
    }
    box.querySelectorAll('button[data-key]').forEach(function(button) {
      var k = button.dataset.key;
      button.addEventListener('pointerdown', function(e) {
        if (e.button !== 0)
          return;
        e.preventDefault();  // the focus stays where the keys go
        var id = e.pointerId;
        releaseKeys(id);
        var h = held[id] = {};
        button.setPointerCapture(id);
        key(k, false);
        h.timer = setTimeout(function() {
          if (held[id] === h)
            h.timer = setInterval(function() {
              if (menuOrBoxUp())
                releaseKeys();
              else
                key(k, true);
            }, 1000 / 30);
        }, 500);
      });
      ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function(type) {
        button.addEventListener(type, function(e) { releaseKeys(e.pointerId); });
      });
      // From the keyboard (Return or space on the button): one key.
      button.addEventListener('click', function(e) {
        if (e.detail === 0)
          key(k, false);
      });
      button.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    });
  }

  // ---- the page's own buttons ----

  // The password as this page is set up: the program's own when config.js
  // leaves it, or gives that same word (mekaview/app/settings.h, which
  // visitors.test.js holds this copy to).
  var defaultPassword = 'vimpo';
  function passwordSentence() {
    var word = config.squatPassword;
    if (word === undefined || String(word) === defaultPassword)
      return 'The password is \u201c' + defaultPassword + '\u201d.';
    return 'The password is not the program\u2019s own: the owner of this site has set another.';
  }

  // A dialog in the middle of the part of the page in view, where the
  // browser would put it in the middle of the window (zoomed in, the two
  // differ).
  function placeInView(d) {
    var v = window.visualViewport;
    if (!v || v.scale <= 1.001)
      return;
    d.style.margin = '0';
    d.style.right = d.style.bottom = 'auto';
    d.style.left = Math.max(v.offsetLeft, v.offsetLeft + (v.width - d.offsetWidth) / 2) + 'px';
    d.style.top = Math.max(v.offsetTop, v.offsetTop + (v.height - d.offsetHeight) / 2) + 'px';
  }

  // The help opens at its top, its title taking the focus (the text is
  // long: the Close button is at its end).
  document.getElementById('help-button').addEventListener('click', function() {
    var d = document.createElement('dialog');
    d.id = 'help-dialog';
    d.setAttribute('aria-labelledby', 'help-title');
    d.appendChild(document.getElementById('help').content.cloneNode(true));
    d.querySelector('#help-password').textContent = passwordSentence();
    d.addEventListener('close', function() { d.remove(); });
    document.querySelector('main').appendChild(d);
    d.showModal();
    var title = d.querySelector('#help-title');
    title.tabIndex = -1;
    title.focus({preventScroll: true});
    d.scrollTop = 0;
    placeInView(d);
  });
  document.getElementById('mekaview-menu-button').addEventListener('click', function() {
    openMenuAtCentre(page.mekaview, true);
  });

  // The full screen where the browser has it, else the page's own full
  // page: in either, the picture alone (html.full-page).
  var fullButton = document.getElementById('fullscreen-button');
  function setFullPage(on) {
    document.documentElement.classList.toggle('full-page', on);
    fullButton.setAttribute('aria-pressed', String(on));
    window.mekaviewLayout();
  }
  fullButton.addEventListener('click', function() {
    var root = document.documentElement, on = root.classList.contains('full-page');
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    var exit = document.exitFullscreen || document.webkitExitFullscreen;
    var inFullscreen = document.fullscreenElement || document.webkitFullscreenElement;
    if (!on && request) {
      setFullPage(true);
      Promise.resolve(request.call(root)).then(null, function() {});
    } else if (on && inFullscreen && exit) {
      Promise.resolve(exit.call(document)).then(null, function() {});
    } else {
      setFullPage(!on);
    }
  });
  // Left by Escape or the browser's own control: the page follows.
  ['fullscreenchange', 'webkitfullscreenchange'].forEach(function(type) {
    document.addEventListener(type, function() {
      if (!(document.fullscreenElement || document.webkitFullscreenElement))
        setFullPage(false);
    });
  });

  // ---- a first visit on a finger's device: how the menu opens ----

  var hint = document.getElementById('mekaview-hint');
  var hintSeen = 'mekaview-menu-hint-seen';
  function hideHint() {
    if (!hint || hint.hidden)
      return;
    hint.hidden = true;
    try {
      localStorage.setItem(hintSeen, '1');
    } catch (e) {
      // no storage (a private window): the hint comes again next time
    }
  }
  function showHint() {
    var seen = false;
    try {
      seen = localStorage.getItem(hintSeen) === '1';
    } catch (e) {
      seen = false;
    }
    if (!hint || !touch || seen)
      return;
    hint.hidden = false;
    hint.querySelector('button').addEventListener('click', hideHint);
  }

  // The page's files kept for a visit with no network (sw.js), once
  // mekaview has drawn: the offline copy does not slow the first visit.
  var kept = false;
  function keepOffline() {
    if (kept || !('serviceWorker' in navigator) || !window.isSecureContext)
      return;
    kept = true;
    navigator.serviceWorker.register('sw.js').then(null, function(e) {
      console.warn('mekaview: no offline copy: ' + e.message);
    });
  }

  // ---- the language of mekaview's menus and boxes ----

  // The visitor's choice, kept in the browser; else the site's (config.js);
  // else the program's own Traditional Chinese (""). A choice starts the
  // page again, as the program takes its language at start.
  var languageKey = 'mekaview-language';
  function chosenLanguage() {
    try {
      var kept = localStorage.getItem(languageKey);
      if (kept !== null)
        return kept;
    } catch (e) {}
    return config.language ? String(config.language) : '';
  }
  function wireLanguage(language) {
    var select = document.getElementById('language');
    if (!select)
      return;
    var codes = [''].concat(window.mekaviewLanguages || []);
    if (codes.indexOf(language) < 0)
      codes.push(language);
    codes.forEach(function(code) {
      var option = document.createElement('option');
      option.value = code;
      option.lang = code || 'zh-Hant';
      var name = code ? code : '\u4e2d\u6587\uff08\u7e41\u9ad4\uff09';  // 中文（繁體）
      try {
        if (code)
          name = new Intl.DisplayNames([code], {type: 'language'}).of(code) || code;
      } catch (e) {}
      option.textContent = name;
      select.appendChild(option);
    });
    select.value = language;
    select.addEventListener('change', function() {
      try {
        localStorage.setItem(languageKey, select.value);
      } catch (e) {}
      location.reload();
    });
  }
  var language = chosenLanguage();
  wireLanguage(language);

  // A new build on the server, seen by the open page: sw.js names the
  // build (its cache's name), read once the page has its files (or, with
  // no network, the name of the offline copy the page came from), then
  // each time the page comes back into view or the network back, and every
  // ten minutes; another build is offered as "a new version: reload".
  var ownBuild = null, offered = false;
  function buildOnServer() {
    return fetch('sw.js', {cache: 'no-cache'}).then(function(r) {
      return r.ok ? r.text() : '';
    }).then(function(text) {
      var m = text.match(/cacheName = '(mekaview-[^']+)'/);
      return m ? m[1] : null;
    }, function() { return null; });
  }
  function offlineBuild() {
    if (!window.caches)
      return Promise.resolve(null);
    return caches.keys().then(function(names) {
      names = names.filter(function(n) { return /^mekaview-/.test(n); });
      return names.length === 1 ? names[0] : null;
    }, function() { return null; });
  }
  function checkForUpdate() {
    if (offered)
      return;
    buildOnServer().then(function(build) {
      if (!build || offered)
        return;
      if (!ownBuild) {
        ownBuild = build;
      } else if (build !== ownBuild) {
        offered = true;
        offerReload();
        if (navigator.serviceWorker && navigator.serviceWorker.getRegistration)
          navigator.serviceWorker.getRegistration().then(function(r) { if (r) r.update(); }, function() {});
      }
    });
  }
  function offerReload() {
    var note = document.createElement('p');
    note.className = 'update';
    note.setAttribute('role', 'status');
    note.append('a new version: ');
    var reload = document.createElement('button');
    reload.type = 'button';
    reload.textContent = 'reload';
    reload.addEventListener('click', function() { location.reload(); });
    note.appendChild(reload);
    var header = document.querySelector('header');
    header.parentNode.insertBefore(note, header.nextSibling);
  }
  function watchForUpdates() {
    buildOnServer().then(function(build) {
      return build || offlineBuild();
    }).then(function(build) {
      ownBuild = ownBuild || build;
    });
    document.addEventListener('visibilitychange', function() {
      if (!document.hidden)
        checkForUpdate();
    });
    window.addEventListener('online', checkForUpdate);
    setInterval(checkForUpdate, 10 * 60 * 1000);
  }

  // The program reads the setting as bytes, as on Linux, and emscripten
  // writes one byte per UTF-16 unit into its environment: the word goes
  // there as its UTF-8 bytes, one unit each.
  var env = {};
  if (config.squatPassword !== undefined)
    env.MEKAVIEW_SQUAT_PASSWORD = String.fromCharCode.apply(null,
      new TextEncoder().encode(String(config.squatPassword)));
  if (language)
    env.MEKAVIEW_LANGUAGE = language;
  start('mekaview', 'createMekaview', env);
  // armview's files once mekaview has drawn (or failed): nothing of armview
  // stands in the way of mekaview's first frame. Its record is there
  // meanwhile, loading.
  page.armview = {name: 'armview', canvas: null, files: null, lastFrames: 0, moving: false,
                  action: '', module: null};
  (function afterMekaview() {
    var m = page.mekaview;
    if (!(m.failed || m.ended || (m.module && m.module.frames > 0)))
      return requestAnimationFrame(afterMekaview);
    if (m.module && m.module.frames > 0) {
      keepOffline();
      watchForUpdates();
    }
    var script = document.createElement('script');
    script.src = 'armview.js';
    script.onload = script.onerror = function() { start('armview', 'createArmview', {}); };
    document.body.appendChild(script);
  })();
  wireControls('mekaview');
  wireControls('armview');
  showHint();
})();
