// The WebGL 2 side of the browser's OpenGL 1.1 (web/gl): programs that
// light each vertex by the GL 1.1 equations and apply the texture
// environment, one for each combination of the switches a batch is drawn
// under (flat or smooth, lighting, each light on and whether it is local
// and a spot, colour material, texturing and its mode), made when first
// needed: the GL draws only the code a batch uses, no branch for a switch
// that is off; a vertex and an index buffer for each batch the layer keeps
// (with its vertex array), each given anew only when it changes; the
// textures, by the layer's numbers; the viewport, scaled from the
// program's window to the canvas's pixels.
//
// The uniforms, u[0..27] (see gl_state.cpp's packUniforms):
//   0-3 projection   4 lighting, texturing, env mode, colour material
//   5 scene ambient  6-9 material ambient, diffuse, specular, emission
//   10 shininess, light 0 on, light 1 on, normalize   11 env colour
//   12+8i light i: ambient, diffuse, specular, position, spot direction and
//        exponent, cutoff and its cosine, attenuation
// and the batch's model-view matrices, s[7k..7k+6] for slot k: the matrix,
// then the inverse transpose of its upper 3 x 3, column by column.
var mekaGL = {
  gl: null,
  programs: [],
  current: null,
  flat: null,
  key: null,
  uniforms: new Float32Array(28 * 4),
  version: 0,
  textures: {},
  buffers: {},
  boundBuffer: null,
  // Slots a draw can take: set by open from the GL's vertex uniforms.
  slotLimit: 32,
  probe: new Uint8Array(4),
  // The canvas's pixels to one of the program's window, across and up
  // (web/glut sets it), and the viewport the program last asked for.
  scale: [1, 1],
  programViewport: null,

  vertexShader: `
    precision highp float;
    uniform vec4 u[28];
    uniform vec4 s[SLOTS * 7];
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec2 aTexCoord;
    layout(location = 4) in float aSlot;
    FLAT out vec4 vColor;
    out vec2 vTexCoord;

    vec3 lightTerm(int b, bool local, bool spot, vec3 V, vec3 n, vec3 ma, vec3 md, vec3 ms,
                   float shininess) {
      vec4 p = u[b + 3];
      vec3 L;
      float att = 1.0;
      if (local) {
        vec3 d = p.xyz / p.w - V;
        float dist = length(d);
        L = d / dist;
        vec3 k = u[b + 6].xyz;
        att = 1.0 / (k.x + k.y * dist + k.z * dist * dist);
        if (spot) {
          float c = dot(-L, normalize(u[b + 4].xyz));
          att *= c >= u[b + 5].y ? pow(max(c, 0.0), u[b + 4].w) : 0.0;
        }
      } else {
        L = normalize(p.xyz);
      }
      vec3 t = ma * u[b].rgb;
      float nl = dot(n, L);
      if (nl > 0.0) {
        t += nl * md * u[b + 1].rgb;
        vec3 h = normalize(L + vec3(0.0, 0.0, 1.0));
        float nh = max(dot(n, h), 0.0);
        t += (shininess == 0.0 ? 1.0 : pow(nh, shininess)) * ms * u[b + 2].rgb;
      }
      return att * t;
    }

    void main() {
      int k = int(aSlot) * 7;
      vec4 eye = mat4(s[k], s[k + 1], s[k + 2], s[k + 3]) * vec4(aPosition, 1.0);
      gl_Position = mat4(u[0], u[1], u[2], u[3]) * eye;
      vTexCoord = aTexCoord;
      if (!LIGHTING) {
        vColor = aColor;
        return;
      }
      vec3 n = mat3(s[k + 4].xyz, s[k + 5].xyz, s[k + 6].xyz) * aNormal;
      if (NORMALIZE) {
        float length2 = dot(n, n);
        if (length2 > 0.0)
          n *= 1.0 / sqrt(length2);
      }
      vec4 ma = TRACKS ? aColor : u[6];
      vec4 md = TRACKS ? aColor : u[7];
      vec3 c = u[9].rgb + ma.rgb * u[5].rgb;
      if (LIGHT0)
        c += lightTerm(12, LOCAL0, SPOT0, eye.xyz, n, ma.rgb, md.rgb, u[8].rgb, u[10].x);
      if (LIGHT1)
        c += lightTerm(20, LOCAL1, SPOT1, eye.xyz, n, ma.rgb, md.rgb, u[8].rgb, u[10].x);
      vColor = vec4(clamp(c, 0.0, 1.0), clamp(md.a, 0.0, 1.0));
    }`,

  fragmentShader: `
    precision highp float;
    uniform vec4 u[28];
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
          c.rgb = c.rgb * (vec3(1.0) - t) + u[11].rgb * t;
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
                'LOCAL1', 'SPOT1', 'TEXTURING'],
  switches: function(flat) {
    var u = this.uniforms;
    var lighting = u[16] != 0, texturing = u[17] != 0;
    var light0 = lighting && u[41] != 0, light1 = lighting && u[42] != 0;
    var local0 = light0 && u[63] != 0, local1 = light1 && u[95] != 0;
    var on = [flat, lighting, lighting && u[19] != 0, light0, light1, lighting && u[43] != 0,
              local0, local0 && u[68] != 180, local1, local1 && u[100] != 180, texturing];
    var key = texturing ? (u[18] | 0) << on.length : 0;  // ENV_MODE above the switches
    for (var i = 0; i < on.length; i++)
      key |= on[i] ? 1 << i : 0;
    return key;
  },

  // The shaders' definitions for a program's switches.
  defines: function(key) {
    var names = this.switchNames;
    var text = '#define SLOTS ' + this.slotLimit + '\n#define ENV_MODE ' + (key >> names.length) + '\n';
    for (var i = 0; i < names.length; i++) {
      var on = (key & 1 << i) != 0;
      text += names[i] === 'FLAT' ? '#define FLAT ' + (on ? 'flat' : '') + '\n'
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
            s: gl.getUniformLocation(program, 's'), version: -1};
  },

  // `vectors`, if not 0, caps the vertex uniforms the GL is taken to have,
  // as a smaller GL would (Module.vertexUniformVectors: for tests).
  open: function(canvas, preserve, vectors) {
    var gl = canvas.getContext('webgl2', {alpha: false, depth: true, stencil: false,
      antialias: false, premultipliedAlpha: false, preserveDrawingBuffer: preserve});
    if (!gl)
      return 0;
    this.gl = gl;
    this.programs = {};
    this.current = null;
    this.flat = null;
    this.buffers = {};
    this.boundBuffer = null;
    // The vertex shader's uniforms: u, the slots' 7 vectors each, and a few
    // to spare for what a GL may keep there itself.
    var most = gl.getParameter(gl.MAX_VERTEX_UNIFORM_VECTORS);
    vectors = vectors > 0 ? Math.min(vectors, most) : most;
    this.slotLimit = Math.max(1, Math.min(64, Math.floor((vectors - 28 - 4) / 7)));
    return 1;
  },

  // Batch `id`'s vertex and index buffers and the vertex array that reads
  // them: 40 bytes a vertex, position and normal (floats), colour (bytes),
  // texture coordinates and slot (floats).
  vertexArray: function(id) {
    var b = this.buffers[id];
    if (b)
      return b;
    var gl = this.gl;
    b = {array: gl.createVertexArray(), buffer: gl.createBuffer()};
    gl.bindVertexArray(b.array);
    gl.bindBuffer(gl.ARRAY_BUFFER, b.buffer);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
    var attributes = [[3, gl.FLOAT, false, 0], [3, gl.FLOAT, false, 12],
                      [4, gl.UNSIGNED_BYTE, true, 24], [2, gl.FLOAT, false, 28],
                      [1, gl.FLOAT, false, 36]];
    attributes.forEach(function(a, i) {
      gl.enableVertexAttribArray(i);
      gl.vertexAttribPointer(i, a[0], a[1], a[2], 40, a[3]);
    });
    this.buffers[id] = b;
    this.boundBuffer = b;
    return b;
  },

  draw: function(lines, flat, buffer, vertices, vertexCount, indices, indexCount, uniforms,
                 slots, slotCount) {
    var gl = this.gl;
    if (uniforms) {
      this.uniforms.set(HEAPF32.subarray(uniforms >> 2, (uniforms >> 2) + 28 * 4));
      this.version++;
    }
    if (uniforms || flat !== this.flat) {
      this.flat = flat;
      this.key = this.switches(flat);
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
    gl.uniform4fv(p.s, HEAPF32.subarray(slots >> 2, (slots >> 2) + slotCount * 28));
    var b = this.vertexArray(buffer);
    if (this.boundBuffer !== b) {
      gl.bindVertexArray(b.array);
      this.boundBuffer = b;
    }
    if (vertices) {
      gl.bindBuffer(gl.ARRAY_BUFFER, b.buffer);
      gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * 40),
                    gl.STATIC_DRAW);
    }
    if (indices)
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU8.subarray(indices, indices + indexCount * 2),
                    gl.DYNAMIC_DRAW);
    gl.drawElements(lines ? gl.LINES : gl.TRIANGLES, indexCount, gl.UNSIGNED_SHORT, 0);
  },

  enable: function(cap, on) {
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
    var sx = this.scale[0], sy = this.scale[1];
    var x = Math.round(v[0] * sx), y = Math.round(v[1] * sy);
    this.gl.viewport(x, y, Math.round((v[0] + v[2]) * sx) - x, Math.round((v[1] + v[3]) * sy) - y);
  },

  setScale: function(sx, sy) {
    if (sx === this.scale[0] && sy === this.scale[1])
      return;
    this.scale = [sx, sy];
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
