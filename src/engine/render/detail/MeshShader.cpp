/*
 * Holds the GLSL for meshes and compiles one variant of it for a set of feature bits. The
 * constructor turns the bits into defines, puts them ahead of the shared uniform block, compiles,
 * then looks up the uniforms that are set for each batch. The vertex stage does the lighting and
 * hands on a colour already multiplied by its alpha; the fragment stage applies texture, shadow
 * and fog, in that order. Paint is squared to linear, multiplied by the light, and brought back by
 * a square root.
 */
#include "engine/render/detail/MeshShader.h"

#include "engine/render/Mesh.h"
#include "engine/render/detail/Gl.h"

#include <fmt/format.h>

namespace engine::detail
{

namespace
{

// Must list the same members in the same order as PassUniforms, which SetPass uploads as it
// stands. The two counts fill half of the last 16-byte row, and the struct's padding fills the
// rest.
constexpr std::string_view Shared = R"(
precision highp int;
struct Daylight { vec4 fromAbove, fromBelow, sun, toSun; };
layout(std140) uniform Pass
{
    mat4 viewProjection, worldToShadow;
    vec4 eye, fogPlane, fogColor, outline;
    Daylight outdoors, indoors;
    vec4 lampPositions[MAX_LAMPS], lampColors[MAX_LAMPS], roomCenters[MAX_ROOMS], roomHalfSizes[MAX_ROOMS];
    int lampCount, roomCount;
};
)";

// Colours stay in sRGB, taken as the square root of linear light.
constexpr std::string_view VertexShader = R"(
uniform vec3 emission;
uniform vec4 textureTransform;
uniform mat3x4 bones[MAX_BONES];
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
layout(location = 6) in mat3x4 instanceRows;
layout(location = 9) in vec4 instanceColor;
out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
#if FOGGED
out float vFog;
#endif
#if SHADOWED
out vec4 vShadow;
#endif

float Indoors(vec3 at)
{
    float inside = 0.0;
    for (int i = 0; i < roomCount; ++i)
        inside = max(inside, float(all(lessThan(abs(at - roomCenters[i].xyz), roomHalfSizes[i].xyz))));
    return inside;
}

vec3 LampLight(vec3 at, vec3 facing)
{
    vec3 light = vec3(0);
    for (int i = 0; i < lampCount; ++i)
    {
        vec3 toLamp = lampPositions[i].xyz - at;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float reach = max(1.0 - squared * lampPositions[i].w, 0.0);
        light += lampColors[i].rgb * reach * reach * max(0.3 + 0.7 * dot(facing, toLamp) * inversesqrt(squared), 0.0);
    }
    return light;
}

void main()
{
#if SKINNED
    ivec4 bone = ivec4(boneIndices * 255.0 + 0.5);
    vec4 weight = boneWeights / dot(boneWeights, vec4(1));
    mat3x4 rows = bones[bone.x] * weight.x + bones[bone.y] * weight.y + bones[bone.z] * weight.z +
                  bones[bone.w] * weight.w;
#else
    mat3x4 rows = instanceRows;
#endif
    vec3 world = vec4(position, 1) * rows;
    vec3 facing = normalize(vec4(normal, 0) * rows);

#if OUTLINED
    vec3 toEye = eye.xyz - world;
    gl_Position = viewProjection * vec4(world + toEye * min(outline.z / length(toEye), 0.5), 1);
    vec4 pushed = viewProjection * vec4(facing, 0);
    vec2 outward = (pushed.xy * gl_Position.w - gl_Position.xy * pushed.w) / max(outline.xy, 1e-6);
    gl_Position.xy += outward / max(length(outward), 1e-6) * outline.xy * gl_Position.w;
    vColor = instanceColor;
#else
    gl_Position = viewProjection * vec4(world, 1);
    vec4 paint = color * instanceColor;
    vec3 light = vec3(1);
#if LIT
    float inside = Indoors(world + facing * 0.03);
    float up = facing.y * 0.5 + 0.5;
    vec3 sun = mix(outdoors.sun.rgb, indoors.sun.rgb, inside) *
               max(dot(facing, mix(outdoors.toSun.xyz, indoors.toSun.xyz, inside)), 0.0);
    light = sun + mix(mix(outdoors.fromBelow.rgb, outdoors.fromAbove.rgb, up),
                      mix(indoors.fromBelow.rgb, indoors.fromAbove.rgb, up), inside);
#if LAMPS
    light += LampLight(world, facing);
#endif
#if SHADOWED
    vShadow = vec4((worldToShadow * vec4(world + facing * 0.06, 1)).xyz, sun.g / (light.g + 1e-4) * 0.75);
#endif
#endif
    vColor = vec4(sqrt(paint.rgb * paint.rgb * light + emission * emission) * paint.a, paint.a);
#endif

#if TEXTURED
    vUv = uv * textureTransform.xy + textureTransform.zw;
#endif
#if FOGGED
    vFog = dot(fogPlane, vec4(world, 1));
#endif
})";

// vShadow.w is the sun's share of the green light times 0.75, the most that a shadow can take
// away. If it is 0.6 and one of the three samples is lit, the colour is scaled by 1 - 0.6 * 2/3 =
// 0.6. withinMap fades shadows towards the map's rim: 1 up to about 0.41 from the middle, 0 from
// 0.5 on. The fog is multiplied by alpha because the colour already is.
constexpr std::string_view FragmentShader = R"(
in vec4 vColor;
#if TEXTURED
uniform sampler2D picture;
in vec2 vUv;
#endif
#if FOGGED
in float vFog;
#endif
#if SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec4 vShadow;
#endif
out vec4 result;

void main()
{
    result = vColor;
#if TEXTURED
    result *= texture(picture, vUv);
#endif
#if SHADOWED
    vec2 fromMiddle = vShadow.xy - 0.5;
    float withinMap = clamp(3.0 - 12.0 * dot(fromMiddle, fromMiddle), 0.0, 1.0);
    float sunlit = texture(shadowMap, vShadow.xyz + vec3(-4e-4, -3e-4, 0)) +
                   texture(shadowMap, vShadow.xyz + vec3(5e-4, -1e-4, 0)) +
                   texture(shadowMap, vShadow.xyz + vec3(-1e-4, 5e-4, 0));
    result.rgb *= 1.0 - vShadow.w * withinMap * (1.0 - sunlit / 3.0);
#endif
#if FOGGED
    result.rgb = mix(result.rgb, fogColor.rgb * result.a, clamp(vFog, 0.0, 1.0));
#endif
})";

}

MeshShader::MeshShader(unsigned features)
{
    std::string defines = fmt::format("#define MAX_BONES {}\n#define MAX_LAMPS {}\n#define MAX_ROOMS {}\n",
                                      Mesh::MaxBones, PassUniforms::MaxLamps, PassUniforms::MaxRooms);
    // The names must stay in the order of the Feature bits, as each turn reads the lowest bit and
    // shifts it out: 5 gives LIT 1, TEXTURED 0, SKINNED 1 and 0 for the rest.
    for (const char* name : {"LIT", "TEXTURED", "SKINNED", "FOGGED", "SHADOWED", "LAMPS", "OUTLINED"})
    {
        defines += fmt::format("#define {} {}\n", name, features & 1);
        features >>= 1;
    }
    program = gl::CompileProgram(VertexShader, FragmentShader, defines.append(Shared));
    // A uniform that this variant does not use gets -1, which glUniform calls ignore.
    emission = glGetUniformLocation(program, "emission");
    textureTransform = glGetUniformLocation(program, "textureTransform");
    bones = glGetUniformLocation(program, "bones");
    // glUniform1i acts on the program in use. The picture sampler keeps unit 0, and the shadow map
    // needs another, as samplers of different types cannot share a unit.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), 1);
}

}
