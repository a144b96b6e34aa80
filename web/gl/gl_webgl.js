// The WebGL 2 side of the browser's OpenGL 1.1 (web/gl): two programs, the
// same but for flat or smooth colours, that light each vertex by the
// GL 1.1 equations and apply the texture environment; one vertex and one
// index buffer filled anew for every batch; the texture names.
//
// The uniforms, u[0..27] (see gl_state.cpp's packUniforms):
//   0-3 projection   4 lighting, texturing, env mode, colour material
//   5 scene ambient  6-9 material ambient, diffuse, specular, emission
//   10 shininess, light 0 on, light 1 on   11 env colour
//   12+8i light i: ambient, diffuse, specular, position, spot direction and
//        exponent, cutoff and its cosine, attenuation
var mekaGL = {
  gl: null,
  programs: [],
  current: null,
  uniforms: new Float32Array(28 * 4),
  version: 0,
  textures: {},
  probe: new Uint8Array(4),

  vertexShader: `
    precision highp float;
    uniform vec4 u[28];
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec2 aTexCoord;
    FLAT out vec4 vColor;
    out vec2 vTexCoord;

    vec3 lightTerm(int b, vec3 V, vec3 n, vec3 ma, vec3 md, vec3 ms, float shininess) {
      vec4 p = u[b + 3];
      vec3 L;
      float att = 1.0;
      if (p.w != 0.0) {
        vec3 d = p.xyz / p.w - V;
        float dist = length(d);
        L = d / dist;
        vec3 k = u[b + 6].xyz;
        att = 1.0 / (k.x + k.y * dist + k.z * dist * dist);
        if (u[b + 5].x != 180.0) {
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
      gl_Position = mat4(u[0], u[1], u[2], u[3]) * vec4(aPosition, 1.0);
      vTexCoord = aTexCoord;
      if (u[4].x == 0.0) {
        vColor = aColor;
        return;
      }
      bool tracks = u[4].w != 0.0;
      vec4 ma = tracks ? aColor : u[6];
      vec4 md = tracks ? aColor : u[7];
      vec3 c = u[9].rgb + ma.rgb * u[5].rgb;
      if (u[10].y != 0.0)
        c += lightTerm(12, aPosition, aNormal, ma.rgb, md.rgb, u[8].rgb, u[10].x);
      if (u[10].z != 0.0)
        c += lightTerm(20, aPosition, aNormal, ma.rgb, md.rgb, u[8].rgb, u[10].x);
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
      if (u[4].y != 0.0) {
        vec3 t = texture(tex, vTexCoord).rgb;
        float mode = u[4].z;
        if (mode == 0.0)
          c.rgb *= t;
        else if (mode == 3.0)
          c.rgb = c.rgb * (vec3(1.0) - t) + u[11].rgb * t;
        else
          c.rgb = t;  // REPLACE and DECAL of an RGB texture
      }
      fragColor = c;
    }`,

  compile: function(gl, flat) {
    var head = '#version 300 es\n#define FLAT ' + (flat ? 'flat' : '') + '\n';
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
    return {program: program, u: gl.getUniformLocation(program, 'u'), version: -1};
  },

  open: function(canvas, preserve) {
    var gl = canvas.getContext('webgl2', {alpha: false, depth: true, stencil: false,
      antialias: false, premultipliedAlpha: false, preserveDrawingBuffer: preserve});
    if (!gl)
      return 0;
    this.gl = gl;
    this.programs = [this.compile(gl, false), this.compile(gl, true)];
    this.current = null;
    gl.bindVertexArray(gl.createVertexArray());
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
    // 36 bytes a vertex: position, normal (floats), colour (bytes), texture coordinates.
    var attributes = [[3, gl.FLOAT, false, 0], [3, gl.FLOAT, false, 12],
                      [4, gl.UNSIGNED_BYTE, true, 24], [2, gl.FLOAT, false, 28]];
    attributes.forEach(function(a, i) {
      gl.enableVertexAttribArray(i);
      gl.vertexAttribPointer(i, a[0], a[1], a[2], 36, a[3]);
    });
    return 1;
  },

  draw: function(lines, flat, vertices, vertexCount, indices, indexCount, uniforms) {
    var gl = this.gl;
    var p = this.programs[flat ? 1 : 0];
    if (this.current !== p) {
      gl.useProgram(p.program);
      this.current = p;
    }
    if (uniforms) {
      this.uniforms.set(HEAPF32.subarray(uniforms >> 2, (uniforms >> 2) + 28 * 4));
      this.version++;
    }
    if (p.version !== this.version) {
      gl.uniform4fv(p.u, this.uniforms);
      p.version = this.version;
    }
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * 36),
                  gl.STREAM_DRAW);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU8.subarray(indices, indices + indexCount * 4),
                  gl.STREAM_DRAW);
    gl.drawElements(lines ? gl.LINES : gl.TRIANGLES, indexCount, gl.UNSIGNED_INT, 0);
  },

  enable: function(cap, on) {
    if (on)
      this.gl.enable(cap);
    else
      this.gl.disable(cap);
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
