// Starts both programs on their canvases. What each program is doing is
// in window.mekaviewPage[name]: the module (its `frames` shown so far),
// and, once it has ended, its exit status.
(function() {
  var config = window.mekaviewConfig || {};
  var page = window.mekaviewPage = {};

  function start(name, factory, env) {
    var canvas = document.getElementById(name);
    var status = document.getElementById(name + '-status');
    var state = page[name] = {module: null, running: false, ended: false, status: null, errors: []};
    function say(text) {
      status.textContent = text;
    }
    var module = {
      canvas: canvas,
      // mekaview's window stays 1200 x 600 in whatever room the layout
      // gives its canvas; armview's follows its frame, which reshapes it.
      fixedWindow: name === 'mekaview',
      thisProgram: name,
      preserveDrawingBuffer: !!config.preserveDrawingBuffer,
      print: function(text) { console.log(text); },
      printErr: function(text) {
        console.warn(text);
        state.errors.push(text);
        say(state.errors.join('\n'));
      },
      preRun: [function(m) {
        for (var key in env)
          m.ENV[key] = env[key];
      }],
      onFail: say,
      postRun: [function() { state.running = true; }],
      // exit(): the program has ended; nothing of it runs any more. (The
      // same call comes, with status 0, when main first waits for the
      // browser and so returns to it: the program goes on then.)
      quit: function(code, toThrow) {
        if (!state.running && code === 0)
          throw toThrow;
        state.ended = true;
        state.status = code;
        say((state.errors.length ? state.errors.join('\n') + '\n' : '') +
            name + ' has ended (exit status ' + code + '). Reload the page to start it again.');
        throw toThrow;
      },
    };
    factory(module).then(function(m) { state.module = m; });
    return canvas;
  }

  // The end of a program comes as an exception out of its last turn: it
  // has been said on the page already.
  function ended(e) {
    if (e && e.name === 'ExitStatus')
      return true;
  }
  window.addEventListener('error', function(e) {
    if (ended(e.error))
      e.preventDefault();
  });
  window.addEventListener('unhandledrejection', function(e) {
    if (ended(e.reason))
      e.preventDefault();
  });

  var env = {};
  if (config.squatPassword !== undefined)
    env.MEKAVIEW_SQUAT_PASSWORD = String(config.squatPassword);
  start('mekaview', createMekaview, env).focus();
  start('armview', createArmview, {});
})();
