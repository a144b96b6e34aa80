// The WebGL 2 side of the browser's OpenGL 1.1 (web/gl): programs that
// light each vertex by the GL 1.1 equations and apply the texture
// environment, one for each combination of the switches a batch is drawn
// under (flat or smooth, lighting, each light on and whether it is local
// and a spot, colour material, texturing and its mode), made when first
// needed: the GL draws only the code a batch uses, no branch for a switch
// that is off; a vertex and an index buffer for each batch the layer keeps
// (with its vertex array), each given anew only when it changes; the
// textures, by the layer's numbers; the viewport, scaled from the
// program's window to the canvas's pixels, or moved to where the page
// shows that view (setTiles).
//
// The uniforms, u[], are laid out by gl_uniforms.txt (mekaUniforms, in
// gl_uniforms.js, written from it at build time; gl_state.cpp's
// packUniforms fills them), which the shaders name by the defines U_...;
// then the batch's model-view matrices, mv[7k..7k+6] for transform k: the
// matrix, then the inverse transpose of its upper 3 x 3, column by column.
var mekaGL = {
  gl: null,
  programs: [],
  current: null,
  flat: null,
  key: null,
  uniforms: new Float32Array(mekaUniforms.vectors * 4),
  version: 0,
  textures: {},
  buffers: {},
  boundBuffer: null,
  // Transforms a draw can take: set by open from the GL's vertex uniforms.
  transformLimit: 32,
  probe: new Uint8Array(4),
  // The canvas's pixels to one of the program's window, across and up
  // (web/glut sets it), and the viewport the program last asked for.
  scale: [1, 1],
  programViewport: null,
  deviceViewport: [0, 0, 1, 1],
  // Contexts given back after a loss.
  restored: 0,
  // What the layer has switched on (enable), by GL constant.
  enabled: {},
  // Views the page shows elsewhere than the window has them: each
  // {from: [x, y, width, height], to: [x, y]}, in the window's pixels
  // from its bottom left; a viewport equal to `from` is drawn at `to`.
  tiles: [],

  vertexShader: `
    precision highp float;
    uniform vec4 u[U_VECTORS];
    uniform vec4 mv[TRANSFORMS * 7];
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec2 aTexCoord;
    layout(location = 4) in float aTransform;
  #if WIDE
    // A corner of a wide line's quad: its vertex as above, the segment's
    // other end and its transform, the side of the line the corner is on;
    // and half the line's width across, in clip units a unit of w.
    layout(location = 5) in vec4 aOther;
    layout(location = 6) in float aSide;
    uniform vec2 lineHalf;
  #endif
    FLAT out vec4 vColor;
    out vec2 vTexCoord;

    vec3 lightTerm(int b, bool local, bool spot, vec3 V, vec3 n, vec3 ma, vec3 md, vec3 ms,
                   float shininess) {
      vec4 p = u[b + U_LIGHT_POSITION];
      vec3 L;
      float att = 1.0;
      if (local) {
        vec3 d = p.xyz / p.w - V;
        float dist = length(d);
        L = d / dist;
        vec3 k = u[b + U_LIGHT_ATTENUATION].xyz;
        att = 1.0 / (k.x + k.y * dist + k.z * dist * dist);
        if (spot) {
          vec4 spot = u[b + U_LIGHT_SPOT];
          float c = dot(-L, normalize(spot.xyz));
          att *= c >= u[b + U_LIGHT_CUTOFF].y ? pow(max(c, 0.0), spot.w) : 0.0;
        }
      } else {
        L = normalize(p.xyz);
      }
      vec3 t = ma * u[b + U_LIGHT_AMBIENT].rgb;
      float nl = dot(n, L);
      if (nl > 0.0) {
        t += nl * md * u[b + U_LIGHT_DIFFUSE].rgb;
        vec3 h = normalize(L + vec3(0.0, 0.0, 1.0));
        float nh = max(dot(n, h), 0.0);
        t += (shininess == 0.0 ? 1.0 : pow(nh, shininess)) * ms * u[b + U_LIGHT_SPECULAR].rgb;
      }
      return att * t;
    }

    void main() {
      const int P = U_PROJECTION;
      mat4 projection = mat4(u[P], u[P + 1], u[P + 2], u[P + 3]);
      int k = int(aTransform) * 7;
      vec4 eye = mat4(mv[k], mv[k + 1], mv[k + 2], mv[k + 3]) * vec4(aPosition, 1.0);
      gl_Position = projection * eye;
  #if WIDE
      // The corner: its vertex moved across the line's minor axis, half
      // the width, as GL draws a wide line.
      int m = int(aOther.w) * 7;
      vec4 other = projection * mat4(mv[m], mv[m + 1], mv[m + 2], mv[m + 3]) * vec4(aOther.xyz, 1.0);
      vec2 along = (other.xy / other.w - gl_Position.xy / gl_Position.w) / lineHalf;
      vec2 across = abs(along.x) >= abs(along.y) ? vec2(0.0, lineHalf.y) : vec2(lineHalf.x, 0.0);
      gl_Position.xy += aSide * across * gl_Position.w;
  #endif
      vTexCoord = aTexCoord;
      if (!LIGHTING) {
        vColor = aColor;
        return;
      }
      vec3 n = mat3(mv[k + 4].xyz, mv[k + 5].xyz, mv[k + 6].xyz) * aNormal;
      if (NORMALIZE) {
        float length2 = dot(n, n);
        if (length2 > 0.0)
          n *= 1.0 / sqrt(length2);
      }
      vec4 ma = TRACKS ? aColor : u[U_MATERIAL_AMBIENT];
      vec4 md = TRACKS ? aColor : u[U_MATERIAL_DIFFUSE];
      vec3 c = u[U_MATERIAL_EMISSION].rgb + ma.rgb * u[U_SCENE_AMBIENT].rgb;
      vec3 ms = u[U_MATERIAL_SPECULAR].rgb;
      float shininess = u[U_MATERIAL].x;
      if (LIGHT0)
        c += lightTerm(U_LIGHTS, LOCAL0, SPOT0, eye.xyz, n, ma.rgb, md.rgb, ms, shininess);
      if (LIGHT1)
        c += lightTerm(U_LIGHTS + U_LIGHT_VECTORS, LOCAL1, SPOT1, eye.xyz, n, ma.rgb, md.rgb, ms,
                       shininess);
      vColor = vec4(clamp(c, 0.0, 1.0), clamp(md.a, 0.0, 1.0));
    }`,

  fragmentShader: `
    precision highp float;
    uniform vec4 u[U_VECTORS];
    uniform sampler2D tex;
    FLAT in vec4 vColor;
    in vec2 vTexCoord;
    out vec4 fragColor;
    void main() {
      vec4 c = vColor;
      if (TEXTURING) {
        vec3 t = texture(tex, vTexCoord).rgb;
        if (ENV_MODE == 0)
          c.rgb *= t;
        else if (ENV_MODE == 3)
          c.rgb = c.rgb * (vec3(1.0) - t) + u[U_ENV_COLOR].rgb * t;
        else
          c.rgb = t;  // REPLACE and DECAL of an RGB texture
      }
      fragColor = c;
    }`,

  // The switches a batch is drawn under, from its uniforms (the shaders'
  // tests as they were when each was a uniform), as the bits of a number
  // that names its program; worked out at every change of the uniforms, so
  // with no strings made.
  switchNames: ['FLAT', 'LIGHTING', 'TRACKS', 'LIGHT0', 'LIGHT1', 'NORMALIZE', 'LOCAL0', 'SPOT0',
                'LOCAL1', 'SPOT1', 'TEXTURING', 'WIDE'],
  switches: function(flat, wide) {
    var u = this.uniforms, at = mekaUniforms, lights = at.lights, size = at.lightVectors;
    // Component c of vector v; of light i's vector v.
    var get = function(v, c) { return u[4 * v + c]; };
    var light = function(i, v, c) { return get(lights + size * i + v, c); };
    var lighting = get(at.switches, 0) != 0, texturing = get(at.switches, 1) != 0;
    var light0 = lighting && get(at.material, 1) != 0;
    var light1 = lighting && get(at.material, 2) != 0;
    var local0 = light0 && light(0, at.light.position, 3) != 0;
    var local1 = light1 && light(1, at.light.position, 3) != 0;
    var on = [flat, lighting, lighting && get(at.switches, 3) != 0, light0, light1,
              lighting && get(at.material, 3) != 0, local0,
              local0 && light(0, at.light.cutoff, 0) != 180, local1,
              local1 && light(1, at.light.cutoff, 0) != 180, texturing, wide];
    // ENV_MODE above the switches
    var key = texturing ? (get(at.switches, 2) | 0) << on.length : 0;
    for (var i = 0; i < on.length; i++)
      key |= on[i] ? 1 << i : 0;
    return key;
  },

  // The shaders' names of the uniforms' vectors: U_SCENE_AMBIENT, U_LIGHT_POSITION ...
  layoutDefines: function() {
    var text = '', define = function(prefix, table) {
      for (var name in table)
        if (typeof table[name] === 'number')
          text += '#define ' + prefix + name.replace(/[A-Z]/g, '_$&').toUpperCase() + ' ' +
                  table[name] + '\n';
    };
    define('U_', mekaUniforms);
    define('U_LIGHT_', mekaUniforms.light);
    return text;
  },

  // The shaders' definitions for a program's switches.
  defines: function(key) {
    var names = this.switchNames;
    var text = this.layoutDefines() + '#define TRANSFORMS ' + this.transformLimit +
               '\n#define ENV_MODE ' + (key >> names.length) + '\n';
    for (var i = 0; i < names.length; i++) {
      var on = (key & 1 << i) != 0;
      text += names[i] === 'FLAT' ? '#define FLAT ' + (on ? 'flat' : '') + '\n'
            : names[i] === 'WIDE' ? '#define WIDE ' + (on ? 1 : 0) + '\n'  // for #if
            : '#define ' + names[i] + ' ' + on + '\n';
    }
    return text;
  },

  compile: function(gl, defines) {
    var head = '#version 300 es\n' + defines;
    var program = gl.createProgram();
    [[gl.VERTEX_SHADER, this.vertexShader], [gl.FRAGMENT_SHADER, this.fragmentShader]].forEach(
      function(s) {
        var shader = gl.createShader(s[0]);
        gl.shaderSource(shader, head + s[1]);
        gl.compileShader(shader);
        if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS))
          throw new Error('mekaview: shader: ' + gl.getShaderInfoLog(shader));
        gl.attachShader(program, shader);
      });
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS))
      throw new Error('mekaview: shader program: ' + gl.getProgramInfoLog(program));
    gl.useProgram(program);
    gl.uniform1i(gl.getUniformLocation(program, 'tex'), 0);
    return {program: program, u: gl.getUniformLocation(program, 'u'),
            mv: gl.getUniformLocation(program, 'mv'),
            lineHalf: gl.getUniformLocation(program, 'lineHalf'), version: -1};
  },

  // `vectors`, if not 0, caps the vertex uniforms the GL is taken to have,
  // as a smaller GL would (Module.vertexUniformVectors: for tests).
  open: function(canvas, preserve, vectors) {
    var gl = canvas.getContext('webgl2', {alpha: false, depth: true, stencil: false,
      antialias: false, premultipliedAlpha: false, preserveDrawingBuffer: preserve});
    if (!gl)
      return 0;
    this.gl = gl;
    this.forget();
    // A context the GPU lets go of (a phone's page in the background, a
    // GPU reset) is kept restorable; once it is given back, nothing made
    // in the old one is left: made again here as it is needed, and by the
    // layer from what it keeps, at its next frame (restored counts them).
    var self = this;
    canvas.addEventListener('webglcontextlost', function(e) { e.preventDefault(); });
    canvas.addEventListener('webglcontextrestored', function() {
      self.forget();
      self.restored++;
      self.applyViewport();
    });
    // The vertex shader's uniforms: u, the transforms' 7 vectors each, and a few
    // to spare for what a GL may keep there itself.
    var most = gl.getParameter(gl.MAX_VERTEX_UNIFORM_VECTORS);
    vectors = vectors > 0 ? Math.min(vectors, most) : most;
    var spare = vectors - mekaUniforms.vectors - 4;
    this.transformLimit = Math.max(1, Math.min(64, Math.floor(spare / 7)));
    return 1;
  },

  // What was made in WebGL: made again when next needed.
  forget: function() {
    this.programs = {};
    this.current = null;
    this.flat = null;
    this.buffers = {};
    this.boundBuffer = null;
    this.textures = {};
    this.quadIndices = null;
    this.quadCapacity = 0;
  },

  // The attributes of a vertex (stride bytes) in the bound vertex array:
  // position and normal (floats), colour (bytes), texture coordinates and
  // transform (floats); and, for a wide line's corner, the other end
  // (floats) and the side.
  attributes: function(stride) {
    var gl = this.gl;
    var attributes = [[3, gl.FLOAT, false, 0], [3, gl.FLOAT, false, 12],
                      [4, gl.UNSIGNED_BYTE, true, 24], [2, gl.FLOAT, false, 28],
                      [1, gl.FLOAT, false, 36], [4, gl.FLOAT, false, 40], [1, gl.FLOAT, false, 56]];
    attributes.slice(0, stride === 40 ? 5 : 7).forEach(function(a, i) {
      gl.enableVertexAttribArray(i);
      gl.vertexAttribPointer(i, a[0], a[1], a[2], stride, a[3]);
    });
  },

  // Batch `id`'s vertex and index buffers and the vertex array that reads
  // them: 40 bytes a vertex, position and normal (floats), colour (bytes),
  // texture coordinates and transform (floats).
  vertexArray: function(id) {
    var b = this.buffers[id];
    if (b)
      return b;
    var gl = this.gl;
    b = {array: gl.createVertexArray(), buffer: gl.createBuffer()};
    gl.bindVertexArray(b.array);
    gl.bindBuffer(gl.ARRAY_BUFFER, b.buffer);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
    this.attributes(40);
    this.buffers[id] = b;
    this.boundBuffer = b;
    return b;
  },

  // A line's width in the canvas's pixels, across and up, from the
  // program's (in its window's pixels), rounded as GL rounds it.
  deviceWidths: function(lineWidth) {
    return [Math.max(1, Math.round(lineWidth * this.scale[0])),
            Math.max(1, Math.round(lineWidth * this.scale[1]))];
  },

  draw: function(lines, flat, buffer, vertices, vertexCount, indices, indexCount, uniforms,
                 transforms, transformCount, lineWidth) {
    var gl = this.gl;
    if (gl.isContextLost())
      return;  // nothing is drawn, nor made (a shader would not compile)
    if (uniforms) {
      this.uniforms.set(HEAPF32.subarray(uniforms >> 2, (uniforms >> 2) + this.uniforms.length));
      this.version++;
    }
    // WebGL draws its lines one pixel wide: wider ones as quads (wide).
    var widths = lines ? this.deviceWidths(lineWidth) : [1, 1];
    var wide = widths[0] > 1 || widths[1] > 1;
    if (uniforms || flat !== this.flat || wide !== this.wide) {
      this.flat = flat;
      this.wide = wide;
      this.key = this.switches(flat, wide);
      if (!this.programs[this.key])
        this.programs[this.key] = this.compile(gl, this.defines(this.key));
    }
    var p = this.programs[this.key];
    if (this.current !== p) {
      gl.useProgram(p.program);
      this.current = p;
    }
    if (p.version !== this.version) {
      gl.uniform4fv(p.u, this.uniforms);
      p.version = this.version;
    }
    gl.uniform4fv(p.mv, HEAPF32.subarray(transforms >> 2, (transforms >> 2) + transformCount * 28));
    var b = this.vertexArray(buffer);
    if (this.boundBuffer !== b) {
      gl.bindVertexArray(b.array);
      this.boundBuffer = b;
    }
    if (vertices) {
      gl.bindBuffer(gl.ARRAY_BUFFER, b.buffer);
      gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * 40),
                    gl.STATIC_DRAW);
      // A batch of lines keeps its vertices for when they are drawn wide.
      b.lineVertices = lines ? HEAPU8.slice(vertices, vertices + vertexCount * 40) : null;
      b.cornersMade = false;
    }
    if (indices) {
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU8.subarray(indices, indices + indexCount * 2),
                    gl.DYNAMIC_DRAW);
      b.lineEnds = lines ? HEAPU16.slice(indices >> 1, (indices >> 1) + indexCount) : null;
      b.cornersMade = false;
    }
    if (wide)
      this.drawWide(b, widths, indexCount, flat);
    else
      gl.drawElements(lines ? gl.LINES : gl.TRIANGLES, indexCount, gl.UNSIGNED_SHORT, 0);
  },

  // Lines wider than a pixel: each segment a quad of two triangles,
  // whose four corners are made from the batch's copies of its vertices
  // and indices when either changes, 60 bytes each: the vertex as the
  // shaders take it (its own position and texture coordinates; flat, the
  // normal and colour of the segment's second vertex, which GL's flat line
  // takes its colour from), the other end and its transform, the side.
  drawWide: function(b, widths, indexCount, flat) {
    var gl = this.gl, segments = indexCount >> 1;
    if (!b.wideArray) {
      b.wideArray = gl.createVertexArray();
      b.corners = gl.createBuffer();
      gl.bindVertexArray(b.wideArray);
      gl.bindBuffer(gl.ARRAY_BUFFER, b.corners);
      this.attributes(60);
    }
    gl.bindVertexArray(b.wideArray);
    this.boundBuffer = null;
    this.quadIndexBuffer(segments);
    if (!b.cornersMade || b.cornersFlat !== flat) {
      var from = new Uint32Array(b.lineVertices.buffer, 0, b.lineVertices.length >> 2);
      var to = new Uint32Array(segments * 60);  // 4 corners, 15 words each
      var side = new Uint32Array(new Float32Array([-1, 1]).buffer);
      var ends = b.lineEnds;
      for (var s = 0, o = 0; s < segments; s++) {
        for (var c = 0; c < 4; c++, o += 15) {
          var here = 10 * ends[2 * s + (c & 1)], there = 10 * ends[2 * s + 1 - (c & 1)];
          var lit = flat ? 10 * ends[2 * s + 1] : here;
          to[o] = from[here]; to[o + 1] = from[here + 1]; to[o + 2] = from[here + 2];
          to[o + 3] = from[lit + 3]; to[o + 4] = from[lit + 4]; to[o + 5] = from[lit + 5];
          to[o + 6] = from[lit + 6];
          to[o + 7] = from[here + 7]; to[o + 8] = from[here + 8]; to[o + 9] = from[here + 9];
          to[o + 10] = from[there]; to[o + 11] = from[there + 1]; to[o + 12] = from[there + 2];
          to[o + 13] = from[there + 9];
          to[o + 14] = side[c >> 1];
        }
      }
      gl.bindBuffer(gl.ARRAY_BUFFER, b.corners);
      gl.bufferData(gl.ARRAY_BUFFER, to, gl.DYNAMIC_DRAW);
      b.cornersMade = true;
      b.cornersFlat = flat;
    }
    var v = this.deviceViewport;
    gl.uniform2f(this.current.lineHalf, widths[0] / v[2], widths[1] / v[3]);
    // A line has no face to cull, whichever way its quad turns.
    var culling = this.enabled[gl.CULL_FACE];
    if (culling)
      gl.disable(gl.CULL_FACE);
    gl.drawElements(gl.TRIANGLES, segments * 6, gl.UNSIGNED_INT, 0);
    if (culling)
      gl.enable(gl.CULL_FACE);
  },

  // The index buffer of the bound wide vertex array, shared by all: two
  // triangles for each segment's four corners, for `segments` at least.
  quadIndexBuffer: function(segments) {
    var gl = this.gl;
    if (!this.quadIndices)
      this.quadIndices = gl.createBuffer();
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, this.quadIndices);
    if (this.quadCapacity >= segments)
      return;
    this.quadCapacity = Math.max(segments, 2 * this.quadCapacity, 1024);
    var q = new Uint32Array(this.quadCapacity * 6);
    for (var s = 0; s < this.quadCapacity; s++)
      q.set([4 * s, 4 * s + 1, 4 * s + 2, 4 * s + 2, 4 * s + 1, 4 * s + 3], 6 * s);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, q, gl.STATIC_DRAW);
  },

  enable: function(cap, on) {
    this.enabled[cap] = on;
    if (on)
      this.gl.enable(cap);
    else
      this.gl.disable(cap);
  },

  viewport: function(x, y, width, height) {
    this.programViewport = [x, y, width, height];
    this.applyViewport();
  },

  // The program's viewport in the canvas's pixels: its edges scaled, so
  // that views side by side stay side by side.
  applyViewport: function() {
    var v = this.programViewport;
    if (!v || !this.gl)
      return;
    var tile = this.tiles.find(function(t) {
      return t.from.every(function(n, i) { return n === v[i]; });
    });
    if (tile)
      v = [tile.to[0], tile.to[1], v[2], v[3]];
    var sx = this.scale[0], sy = this.scale[1];
    var x = Math.round(v[0] * sx), y = Math.round(v[1] * sy);
    var d = this.deviceViewport = [x, y, Math.round((v[0] + v[2]) * sx) - x,
                                   Math.round((v[1] + v[3]) * sy) - y];
    this.gl.viewport(d[0], d[1], d[2], d[3]);
  },

  setScale: function(sx, sy) {
    if (sx === this.scale[0] && sy === this.scale[1])
      return;
    this.scale = [sx, sy];
    this.applyViewport();
  },

  setTiles: function(tiles) {
    this.tiles = tiles;
    this.applyViewport();
  },

  clear: function(r, g, b, a, mask) {
    this.gl.clearColor(r, g, b, a);
    this.gl.clear(mask);
  },

  bindTexture: function(name) {
    var gl = this.gl;
    if (name && !this.textures[name])
      this.textures[name] = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, name ? this.textures[name] : null);
  },

  deleteTexture: function(name) {
    if (this.textures[name])
      this.gl.deleteTexture(this.textures[name]);
    delete this.textures[name];
  },

  texParameter: function(name, value) {
    this.gl.texParameteri(this.gl.TEXTURE_2D, name, value);
  },

  texImage: function(width, height, rowBytes, pixels) {
    var gl = this.gl;
    var size = height > 0 ? rowBytes * (height - 1) + width * 3 : 0;
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGB, width, height, 0, gl.RGB, gl.UNSIGNED_BYTE,
                  pixels ? HEAPU8.subarray(pixels, pixels + size) : null);
  },

  // Waits until everything drawn so far is in the frame buffer.
  finish: function() {
    this.gl.readPixels(0, 0, 1, 1, this.gl.RGBA, this.gl.UNSIGNED_BYTE, this.probe);
  },
};
