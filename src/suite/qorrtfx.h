#pragma once

#include "gdi/metafile_handle.h"

/// The report and host-services library. Texts are UTF-8 and lengths cm. The results are 1 for
/// success and 0 for failure unless a call says otherwise.

/// The styles of paragraphs and rows. Any other number gives the body style.
struct QorrtfxStyle {
    static constexpr int Body = 0;
    static constexpr int TableHead = 1;
    static constexpr int Heading = 2;
    static constexpr int Subheading = 3;
    static constexpr int Annotation = 5;
};

/// Starts the link to the host. The command line holds the module's and the document's file name,
/// each in double quotes.
int QORRTFX_Init(const char* commandLine);
int QORRTFX_InitClassic();

/// Writes a host value into the buffer; an unknown key gives "". With size 0 the result is the
/// value as an integer.
int QORRTFX_GetValue(const char* key, char* buffer, int size);

/// Passes progress on to the host: "p" with a position, "1 " and "2 " with a status, "e" at the
/// end.
int QORRTFX_Progress(int position, int range, const char* text);

/// Opens the report; an empty file name leaves its place to the host. The header is a series of
/// zero-terminated plain texts, closed by an empty one.
int QORRTFX_OpenReport(const char* fileName, int append, int firstPage, const char* header);
int QORRTFX_CloseReport(int value);

/// Paragraph and cell texts may carry RTF character and paragraph formatting and footnotes; no
/// other control word acts. A style is a QorrtfxStyle.
int QORRTFX_WriteParagraph(int style, const char* text);
int QORRTFX_DefineRow(int cells, const double* widths);
int QORRTFX_SetRowStyle(int style);
int QORRTFX_WriteCell(const char* text);
int QORRTFX_EndCell();

/// Ends the table and leaves a gap.
int QORRTFX_Break();

/// Inserts the text of an RTF file; a bare name lies in the temporary directory.
int QORRTFX_InsertRtfFile(const char* fileName, const char* options, int size, int flags);

/// Embeds a picture, fitted into the box; a relative name counts from the document's folder.
int QORRTFX_InsertPicture(const char* fileName, int flags, double width, double height);

/// Embeds a sketch from the temporary directory, up to maxWidth wide. A sketch that has just
/// arrived by handle appears only once.
int QORRTFX_InsertSketch(const char* fileName, int flags, double width, double height,
                         double maxWidth);
/// Holds the sketch until the next step; a null handle stands for one that could not be made, so
/// the sketch of the same name that follows reads as missing.
int QORRTFX_InsertMetafile(HENHMETAFILE metafile, double width, double height);
int QORRTFX_InsertMetafileFile(const char* fileName, int flags, double width, double height);
