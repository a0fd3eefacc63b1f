/*
 * Opens and closes one sketch at a time on the state that SketchState returns. MORLIX_Init drops
 * the previous plot, opens the metafile context, builds the plot on it and hands the plot to the
 * beam systems. MORLIX_Exit takes the plot away, closes the context, passes the picture to the
 * report and saves the CAD drawing, relying on the paths and picture size that MORLIX_Init stored.
 */
#include <exception>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/units.h"
#include "plot/plot/cad_out.h"
#include "plot/sketchapi/morlix.h"
#include "plot/sketchapi/state.h"
#include "suite/qorrtfx.h"

namespace tolmar {
namespace {

std::string MetafilePath(const std::string& name) {
    return platform::TempDirectory() + (name.empty() ? "plt1.tmp" : name + ".emf");
}

// False when the start returns 0 or throws; only the exception shows a message. The sketch then
// goes on without feeding the CAD channel.
bool StartCad() {
    try {
        return CadOut_Init(1) != 0;
    } catch (const std::exception&) {
        platform::MessageBox("MORLIX_INIT");
        return false;
    }
}

// The systems hold plain pointers to the plot, so they must let go of it before it is destroyed.
void DeletePlot(MORLIX_State& state) {
    state.systems.ForgetPlot();
    state.plot.reset();
}

}  // namespace

int MORLIX_Init(int n, float fontFactor, float penFactor, const char* /*unused*/, float worldWidth,
                float worldHeight, float pictureWidth, float pictureHeight, bool insertByName,
                bool makeMetafile, bool cad, const char* name) {
    MORLIX_State& state = SketchState();
    const std::string stem = platform::OrEmpty(name);
    DeletePlot(state);
    state.insertByName = insertByName;
    state.metafilePath.clear();
    // A call with cad set but no name leaves the path empty, which switches the CAD channel off
    // just as cad = false does.
    state.cadPath = cad ? stem : "";
    state.worldWidth = worldWidth;
    state.worldHeight = worldHeight;
    state.pictureWidth = pictureWidth;
    state.pictureHeight = pictureHeight;

    try {
        if (makeMetafile) state.metafilePath = MetafilePath(stem);
        // A plot needs an open context even when it only keeps the extent.
        if (state.context.CreateEnhanced(state.metafilePath)) {
            const bool feedCad = !state.cadPath.empty() && StartCad();
            state.plot = std::make_unique<C1Plot>(&state.context, worldWidth, worldHeight,
                                                  platform::ToInt(pictureWidth),
                                                  platform::ToInt(pictureHeight), fontFactor,
                                                  penFactor, makeMetafile, feedCad, 0, -1);
        }
    } catch (const std::exception&) {
        // The report is worth more than one of its sketches: without a plot, nothing is drawn.
        state.plot.reset();
    }
    // Runs even when no plot could be made: the systems 0 to n can still be asked for, but have a
    // null plot.
    state.systems.SetUp(n, state.plot.get());
    return 1;
}

HENHMETAFILE MORLIX_Exit(bool insert) {
    MORLIX_State& state = SketchState();
    // The plot was built on a pointer to the context, so it goes before the context is closed.
    DeletePlot(state);
    const HENHMETAFILE metafile = state.context.CloseEnhanced();
    // A context opened only for the extent has no path, so its handle does not count as a made
    // metafile.
    const bool made = metafile != 0 && !state.metafilePath.empty();
    if (!made && insert && !state.metafilePath.empty()) {
        // The report shows it as missing, not as whatever an earlier sketch left under its name.
        QORRTFX_InsertMetafile(0, state.pictureWidth * units::CmPerMm,
                               state.pictureHeight * units::CmPerMm);
    }
    if (made && insert) {
        const double width = state.pictureWidth * units::CmPerMm;
        const double height = state.pictureHeight * units::CmPerMm;
        if (state.insertByName) {
            QORRTFX_InsertMetafileFile(state.metafilePath.c_str(), 1, width, height);
        } else {
            QORRTFX_InsertMetafile(metafile, width, height);
        }
    }
    DeleteEnhMetaFile(metafile);
    if (!state.cadPath.empty()) CadOut_Save(state.cadPath, 0);
    return made ? metafile : 0;
}

int MORLIX_FreeSystems() {
    SketchState().systems.Free();
    return 1;
}

int MORLIX_SaveCad(int /*unused1*/, int /*unused2*/, bool save) {
    if (save) CadOut_Save("", 0);
    return 1;
}

int MORLIX_Stub(int /*unused*/) {
    return 1;
}

}  // namespace tolmar
