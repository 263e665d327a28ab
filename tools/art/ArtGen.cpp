// Build-time art generator.
//   quorvex_artgen land OUT.svg                     the land atlas as SVG (rasterised by rsvg-convert)
//   quorvex_artgen clouds OUT.png                   the cloud atlas
//   quorvex_artgen campaign ATLAS.png MAP.png       the campaign map's tile atlas and landscape picture
//   quorvex_artgen preview ATLAS.png OUT.png [F]    random fields of land tiles per class, shrunk F times
//   quorvex_artgen shrink IN.png OUT.png F
//   quorvex_artgen cloudpreview CLOUDS.png LAND.png OUT.png
//   quorvex_artgen montage OUT.png IN.png...
//   quorvex_artgen crop IN.png OUT.png X Y W H [ZOOM]
//   quorvex_artgen sprites SVG_DIR ASSET_DIR STAMP  the unit, building, icon and field sprites as SVG,
//                                                   their .meta files
//   quorvex_artgen contact ASSET_DIR OUT.svg        every unit kind's frames, the bases and turrets
//   quorvex_artgen iconcontact ASSET_DIR OUT.svg    the icons, crates, shots and effect circles
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArtCommon.h"
#include "Pen.h"

namespace {
bool WriteText(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

// Writes only when the text differs, so files that did not change keep their times.
bool WriteIfChanged(const std::string& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.good() || in.eof())
            if (old == text) return true;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return WriteText(path, text);
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "ERROR! quorvex_artgen: %s\n", what.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Fail("usage: land OUT.svg | clouds OUT.png | preview ATLAS.png OUT.png [F] | shrink IN OUT F");
    std::string mode = argv[1];
    if (mode == "land")
        return WriteText(argv[2], art::LandAtlasSvg()) ? 0 : Fail("cannot write " + std::string(argv[2]));
    if (mode == "sprites" && argc >= 5) {
        auto all = art::UnitSprites();
        for (auto* more : {art::BuildingSprites, art::IconSprites, art::FieldSprites})
            for (auto& s : more()) all.push_back(std::move(s));
        for (const auto& s : all)
            if (!WriteIfChanged(std::string(argv[2]) + "/" + s.path + ".svg", s.svg) ||
                !WriteIfChanged(std::string(argv[3]) + "/" + s.path + ".meta", s.meta))
                return Fail("cannot write " + s.path);
        return WriteText(argv[4], std::to_string(all.size()) + "\n") ? 0 : Fail("cannot write the stamp");
    }
    if ((mode == "contact" || mode == "iconcontact") && argc >= 4) {
        bool ok = false;
        std::string svg =
            mode == "contact" ? art::UnitsContactSvg(argv[2], ok) : art::IconsContactSvg(argv[2], ok);
        if (!WriteText(argv[3], svg)) return Fail("cannot write " + std::string(argv[3]));
        return ok ? 0 : Fail("missing sheets under " + std::string(argv[2]));
    }
    if (mode == "campaign" && argc >= 4)
        return art::SavePng(art::CampaignAtlas(), argv[2]) && art::SavePng(art::CampaignLandscape(), argv[3])
                   ? 0
                   : Fail(SDL_GetError());
    if (mode == "clouds") return art::SavePng(art::CloudAtlas(), argv[2]) ? 0 : Fail(SDL_GetError());
    if ((mode == "preview" || mode == "shrink") && argc >= 4) {
        art::Rgba in;
        if (!art::LoadPng(argv[2], in)) return Fail("cannot read " + std::string(argv[2]));
        int f = argc >= 5 ? std::atoi(argv[4]) : 1;
        art::Rgba out = mode == "preview" ? art::LandPreview(in, 7) : in;
        if (f > 1) out = art::Shrink(out, f);
        return art::SavePng(out, argv[3]) ? 0 : Fail(SDL_GetError());
    }
    if (mode == "crop" && argc >= 8) {  // crop IN OUT X Y W H [ZOOM]
        art::Rgba in;
        if (!art::LoadPng(argv[2], in)) return Fail("cannot read " + std::string(argv[2]));
        int x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]), w = std::atoi(argv[6]), h = std::atoi(argv[7]);
        int z = argc >= 9 ? std::max(1, std::atoi(argv[8])) : 1;
        art::Rgba out(w * z, h * z);
        for (int y = 0; y < h * z; ++y)
            for (int x = 0; x < w * z; ++x) {
                int sx = std::clamp(x0 + x / z, 0, in.w - 1), sy = std::clamp(y0 + y / z, 0, in.h - 1);
                std::copy_n(in.At(sx, sy), 4, out.At(x, y));
            }
        return art::SavePng(out, argv[3]) ? 0 : Fail(SDL_GetError());
    }
    if (mode == "cloudpreview" && argc >= 5) {  // cloudpreview CLOUDS.png LAND.png OUT.png
        art::Rgba clouds, land;
        if (!art::LoadPng(argv[2], clouds) || !art::LoadPng(argv[3], land))
            return Fail("cannot read the atlases");
        return art::SavePng(art::CloudPreview(clouds, art::LandPreview(land, 3), 11), argv[4])
                   ? 0
                   : Fail(SDL_GetError());
    }
    if (mode == "montage") {  // montage OUT IN... side by side
        std::vector<art::Rgba> ins(argc - 3);
        int w = 0, h = 0;
        for (int i = 3; i < argc; ++i) {
            if (!art::LoadPng(argv[i], ins[i - 3])) return Fail("cannot read " + std::string(argv[i]));
            w += ins[i - 3].w + 4;
            h = std::max(h, ins[i - 3].h);
        }
        art::Rgba out(w, h);
        int x0 = 0;
        for (auto& in : ins) {
            for (int y = 0; y < in.h; ++y) std::copy_n(in.At(0, y), in.w * 4, out.At(x0, y));
            x0 += in.w + 4;
        }
        return art::SavePng(out, argv[2]) ? 0 : Fail(SDL_GetError());
    }
    return Fail("unknown mode " + mode);
}
