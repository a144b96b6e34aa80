// The four texture images drawn procedurally (see texture_drawing.h).

#include "texture_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "texture_images.h"

namespace {

struct Rgb {
    double r, g, b;
};

struct Image {
    int width, height;
    std::vector<Rgb> px;
    Image(int w, int h) : width(w), height(h), px((size_t)w * h, Rgb{0, 0, 0}) {}
    Rgb& at(int x, int y) { return px[(size_t)y * width + x]; }
};

Rgb mix(Rgb a, Rgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

// Repeatable value noise in [0, 1): the images are the same on every build.
double hashNoise(int x, int y, int seed)
{
    std::uint32_t h = (std::uint32_t)x * 374761393u + (std::uint32_t)y * 668265263u +
                      (std::uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0x1000000);
}

// Brushed-metal grain: noise stretched along x.
double grain(int x, int y, int seed)
{
    return 0.6 * hashNoise(x / 4, y, seed) + 0.4 * hashNoise(x, y, seed + 1);
}

double smooth(double edge0, double edge1, double v)
{
    double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Image drawButton()
{
    Image img(buttonWidth, buttonHeight);
    const double c = (buttonWidth - 1) / 2.0;  // the centre of the image
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) {
            double dx = x - c, dy = y - c;
            double r = std::sqrt(dx * dx + dy * dy);
            double a = std::atan2(dy, dx);
            Rgb base = {0.35, 0.33, 0.30};  // dark rim behind the disc
            // Bevelled disc, lit from the upper left.
            double light = 0.75 + 0.25 * (-(dx + dy) / (r + 1e-9)) * smooth(20, 30, r);
            Rgb disc = scale(Rgb{0.95, 0.85, 0.55}, light);
            Rgb col = mix(disc, base, smooth(29, 31, r));
            // Engraved ring.
            double ring = 1 - smooth(0.8, 1.8, std::fabs(r - 24));
            col = mix(col, Rgb{0.55, 0.42, 0.20}, ring);
            // Eight-pointed star in the centre.
            double star = 11 + 6 * std::pow(std::fabs(std::cos(4 * a)), 6);
            double inStar = 1 - smooth(star - 1, star + 1, r);
            col = mix(col, Rgb{1.0, 0.92, 0.70}, inStar);
            double core = 1 - smooth(4, 5.5, r);
            col = mix(col, Rgb{0.85, 0.25, 0.15}, core);
            img.at(x, y) = scale(col, 0.92 + 0.08 * grain(x, y, 1));
        }
    return img;
}

Image drawFoot()
{
    Image img(footWidth, footHeight);
    const int panelW = 32, panelH = 64;
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) {
            // Staggered plates: every other row shifted by half a plate.
            int row = y / panelH;
            int sx = (x + (row % 2) * panelW / 2) % img.width;
            int px = sx % panelW, py = y % panelH;
            double shade = 0.80 + 0.12 * hashNoise(sx / panelW, row, 7);
            Rgb col = scale(Rgb{0.92, 0.93, 0.96}, shade * (0.94 + 0.06 * grain(x, y, 3)));
            // Bevel: lighter top-left edge, darker bottom-right edge.
            if (px < 2 || py < 2)
                col = scale(col, 1.12);
            if (px >= panelW - 2 || py >= panelH - 2)
                col = scale(col, 0.55);
            // Seams between plates.
            if (px == 0 || py == 0)
                col = Rgb{0.25, 0.25, 0.28};
            // Rivets near the four corners of each plate. Only a pixel
            // within 4 of a rivet's centre across and up can be on it: the
            // rest skip hypot, a good part of drawing the four images.
            for (int cy : {6, panelH - 7})
                for (int cx : {6, panelW - 7}) {
                    if (std::abs(px - cx) >= 4 || std::abs(py - cy) >= 4)
                        continue;
                    double d = std::hypot(px - cx, py - cy);
                    if (d < 2.6)
                        col = scale(Rgb{1, 1, 1}, 0.95 - 0.25 * (px - cx + py - cy) / 2.6 * 0.5);
                    else if (d < 3.4)
                        col = scale(col, 0.6);
                }
            img.at(x, y) = col;
        }
    return img;
}

Image drawGun()
{
    Image img(gunWidth, gunHeight);
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) {
            // Round highlight across s, so the barrel reads as a tube.
            double s = (x + 0.5) / img.width;
            double tube = 0.70 + 0.30 * std::cos((s - 0.3) * 2 * M_PI);
            Rgb col = scale(Rgb{0.95, 0.95, 0.97}, tube);
            // Bands along t: a broad dark band every 16 rows with a thin
            // bright line beside it.
            int band = y % 16;
            if (band < 3)
                col = scale(col, 0.35);
            else if (band == 3)
                col = scale(col, 1.15);
            // The muzzle end (t = 0) carries a heavier ring.
            if (y < 6)
                col = scale(col, 0.55);
            img.at(x, y) = scale(col, 0.95 + 0.05 * grain(x, y, 5));
        }
    return img;
}

Image drawWing()
{
    Image img(winWidth, winHeight);
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) {
            double s = (x + 0.5) / img.width, t = (y + 0.5) / img.height;
            Rgb col = mix(Rgb{0.93, 0.95, 0.98}, Rgb{0.80, 0.85, 0.92}, s);
            col = scale(col, 0.95 + 0.05 * grain(x, y, 9));
            // Two diagonal blue stripes running out along the wing.
            double d = t - 0.55 * s;
            if (std::fabs(d - 0.18) < 0.06 || std::fabs(d - 0.34) < 0.025)
                col = Rgb{0.16, 0.36, 0.78};
            // A red chevron near the root.
            double cx = s - 0.16, cy = std::fabs(t - 0.5);
            if (cx > cy * 0.6 && cx < cy * 0.6 + 0.08 && cy < 0.28)
                col = Rgb{0.85, 0.15, 0.12};
            // Dark border and a panel line.
            if (x < 2 || y < 2 || x >= img.width - 2 || y >= img.height - 2)
                col = Rgb{0.22, 0.24, 0.30};
            if (x == 86)
                col = scale(col, 0.6);
            img.at(x, y) = col;
        }
    return img;
}

// The bytes of img's file: each channel rounded to 0..255.
std::vector<unsigned char> rawBytes(const Image& img)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(img.px.size() * 3);
    for (const Rgb& c : img.px)
        for (double v : {c.r, c.g, c.b})
            bytes.push_back((unsigned char)std::lround(std::clamp(v, 0.0, 1.0) * 255));
    return bytes;
}

}  // namespace

std::vector<DrawnTexture> drawTextures()
{
    return {{"button.raw", rawBytes(drawButton())},
            {"foot.raw", rawBytes(drawFoot())},
            {"gun.raw", rawBytes(drawGun())},
            {"win.raw", rawBytes(drawWing())}};
}
