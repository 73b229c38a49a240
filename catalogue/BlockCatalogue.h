#pragma once
// The block catalogue: the process-wide table of block definitions, one row per block kind,
// each row [spec, shape letter, category as decimal text, opcode name, defaults...]. Rows of
// exactly three fields ("--", "", category) are separators that every lookup skips.
//
// The table is filled once at start-up by init() and only read afterwards (GUI thread).
// A BlockCatalogue object is the builder: bound to a table, each add...Blocks operation
// appends its rows to that table in one batch.

#include "catalogue/CategoryTab.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct RowDef;

using CatalogueTable = QList<QStringList>;

// The colour of a category that neither the palette nor the tab table knows (opaque).
constexpr QRgb kDefaultCategoryColor = 0xFF8066F9;

class BlockCatalogue
{
public:
    explicit BlockCatalogue(CatalogueTable &table) : m_rows(table) {}

    // The process-wide catalogue table.
    static CatalogueTable &rows();
    // The process-wide category tab table, in build order.
    static QVector<CategoryTab> &categoryTabs();

    // Builds the catalogue rows and the tables that belong to them. Once, at start-up,
    // after the text-key table exists.
    static void init();
    // Appends every row, builder by builder, in the fixed catalogue order.
    void build();

    // Lookups
    static QStringList findRow(const QString &opcode);
    static QString argSpecJson(const QString &type, const QString &menuId);
    static QColor categoryColor(const QString &category);
    static int categoryOf(const QString &opcode);
    // Whether a word of a row's spec stands for an argument slot (%n, %s, %b, %d, %m, %c, %l).
    static bool isSlotToken(const QString &word);

    static void initCategoryTabs();
    static QString logicNotSpec();

    // Rows of this core
    void addEventBlocks();
    void addEventBlocks_r2();
    void addControlBlocks();
    void addLogicBlocks();
    void addMathBlocks();
    void addLooksBlocks_r4();
    void addDebugBlocks();
    void addSubTaskBlocks();
    void addVariableBlocks();
    void addPatrolBlocks();
    void addPatrolBlocks_k7();
    void addPatrolBlocks_r4();
    void addPatrolBlocks_r2();
    void addPatrolBlocks_vanta();
    void addAdvancedIoBlocks();
    void addAdvancedIoBlocks_so();
    void addSensorBlocks();
    void addSensorBlocks_k7();
    void addSensorBlocks_f7();
    void addSensorBlocks_r5();
    void addSensorBlocks_r4();
    void addSensorBlocks_vanta();
    void addSensorBlocks_vanta8();
    void addSensorBlocks_zl7();
    void addSensorBlocks_zl3();
    void addSensorBlocks_r2();
    void addSensorBlocks_slate();
    void addSensorBlocks_so();

    // Device rows (motion, servo, light and sound, recognition, machine learning, AI patrol)
    void addMotionBlocks();
    void addAvBlocks();
    void addAiBlocks();
    void addMotionBlocks_so();
    void addAvBlocks_so();
    void addRecognitionBlocks();
    void addMotionBlocks_slate();
    void addServoBlocks_r3();
    void addAvBlocks_r3();
    void addMotionBlocks_r5();
    void addAvBlocks_r5();
    void addMotionBlocks_vanta();
    void addAvBlocks_vanta();
    void addMotionBlocks_vanta8();
    void addAvBlocks_vanta8();
    void addMotionBlocks_zl7();
    void addAvBlocks_zl7();
    void addMotionBlocks_zl3();
    void addAvBlocks_zl3();
    void addMotionBlocks_k7();
    void addAvBlocks_k7();
    void addMotionBlocks_r4();
    void addMotionBlocks_r2();
    void addAvBlocks_r2();
    void addServoBlocks_f7();
    void addAvBlocks_f7();
    void addMachineLearningBlocks();
    void addAiPatrolBlocks();

    // The two rows the build adds itself.
    void addTouchEventRow();
    void addMainRow();

private:
    void appendRows(const RowDef *defs, int count, int category);
    template <int N>
    void appendRows(const RowDef (&defs)[N], int category) { appendRows(defs, N, category); }

    CatalogueTable &m_rows;
};
