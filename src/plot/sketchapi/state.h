#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "gdi/dc.h"
#include "plot/plot/plot.h"
#include "statics/system/system.h"
#include "statics/zustandslinie/zustandslinie.h"

namespace tolmar {

/// The beam systems of a sketch, each with two state lines. They are large and most sketches use
/// none, so each is made when it is first asked for.
class SketchSystems {
public:
    /// Replaces all by the new systems 0 to n, which draw on the plot.
    void SetUp(int n, C1Plot* plot);

    /// Leaves the systems without a plot, and with their data.
    void ForgetPlot();

    /// Deletes the systems; the count stays.
    void Free();

    /// n + 1 after a set-up with n.
    int Count() const { return m_nCount; }

    /// Null for a number outside 0 to n, and after Free.
    C1System* System(int number);

    /// State line 1 or 2 of a system; null as above, and for any other line.
    ZustandsLinie* Line(int number, int line);

private:
    struct Entry {
        C1System system;
        std::array<ZustandsLinie, 2> lines;
    };

    Entry* Find(int number);

    std::map<int, Entry> m_Entries;
    C1Plot* m_pPlot = nullptr;
    int m_nCount = 0;
    bool m_bFreed = false;
};

/// What the flat drawing functions keep from one call to the next.
struct MORLIX_State {
    CMetaFileDC context;           ///< open from the set-up to the end of a sketch
    std::unique_ptr<C1Plot> plot;  ///< null unless a sketch is open
    SketchSystems systems;
    bool insertByName = false;  ///< hand the report the file instead of the handle
    std::string metafilePath;   ///< empty when no metafile is made
    std::string cadPath;        ///< empty without the CAD channel
    double worldWidth = 0.0;    ///< drawing units
    double worldHeight = 0.0;
    double pictureWidth = 0.0;  ///< mm
    double pictureHeight = 0.0;
};

/// The module's one instance.
MORLIX_State& SketchState();

}  // namespace tolmar
