// Diffuse light from a point in the node's space over a normal map, with an
// ambient term of 0.5. The vertex colour does not take part.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_normalMap;
uniform vec4 u_lightPosInLocalSpace;
uniform vec2 u_contentSize;
uniform vec3 u_diffuseL;

void main() {
    vec4 t = texture2D(eng_Texture0, v_texCoord);
    vec3 n = 2.0 * texture2D(u_normalMap, v_texCoord).rgb - 1.0;
    n.y = -n.y;
    vec4 p = vec4(v_texCoord.x * u_contentSize.x, (1.0 - v_texCoord.y) * u_contentSize.y, 0.0, 1.0);
    vec4 toPixel = normalize(p - u_lightPosInLocalSpace);
    float k = max(0.0, dot(n, -toPixel.xyz));
    gl_FragColor = vec4(t.rgb * (k * u_diffuseL + 0.5), t.a);
}
