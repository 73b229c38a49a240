/*
 * Builds an argument slot from its kind letter and puts new values into it. The constructor works
 * in a fixed order: outline, then menu arrow, then text field, since the field is centred on the
 * outline and the width leaves room for the arrow. Setting a value updates the text field if there
 * is one, otherwise the LED picture, and then runs the argument linkage.
 */
#include "blocks/BlockArg.h"

#include "blocks/BlockColors.h"
#include "blocks/BlockLedTables.h"
#include "blocks/KVBlockShape.h"
#include "blocks/KVLedShape.h"
#include "blocks/QGraphicsTextField.h"
#include "blocks/SlotArrow.h"


BlockArg::BlockArg(const QString &k, const QColor &colour, bool typing, const QString &menu)
    : BlockArgBase(k, colour, typing, menu)
{
    kind = k;
    const bool numeric = isKind('n') || isKind('d');
    // Set before the text field is created, because createTextField() places the text by it; the
    // initial "10" then turns it into 2.
    if (numeric)
        numberFormat = 1;
    if (!colour.isValid())
        return; // a slot of a copy made for running: data only

    const QColor fill = lighterColor(colour, 1.26f);
    KVBlockShapeBase *shape = nullptr;
    if (isKind('b')) {
        shape = new KVBlockShape(2, fill);
        value = false;
    } else if (isKind('n') || isKind('d')) {
        shape = new KVBlockShape(3, fill);
        if (isKind('n'))
            value = 0;
    } else if (isKind('s') || isKind('m') || isKind('c')) {
        shape = new KVBlockShape(1, fill);
    } else if (isKind('l')) {
        shape = new KVLedShape(12, fill, menu == QLatin1String("emoticon") ? 2 : 1);
    } else {
        return;
    }
    shape->setZValue(5);
    holdOutline(shape);
    if (isKind('c'))
        outline->setShapeSize(30, 18);
    else
        outline->setShapeSize(34, 20);

    if (isKind('c') || isKind('d') || isKind('m') || isKind('l'))
        menuName = menu;

    if (isKind('d') || isKind('m')) {
        SlotArrow *a = createArrow(colour);
        a->setPos(0, outline->boundingRect().height() / 2 - a->boundingRect().height() / 2);
        a->setZValue(10);
        holdArrow(a);
    }

    if (typing || numeric || isKind('m')) {
        QGraphicsTextField *f = createTextField();
        f->setZValue(10);
        holdField(f);
        if (isKind('m') && !typing) {
            if (menu == QLatin1String("null"))
                f->setDefaultTextColor(QColor(150, 150, 150, 220));
        } else {
            // Only the height of 19 lasts: showInitialText() calls updateSize(), which works out
            // the width again, at least 34, and keeps the height.
            outline->setShapeSize(30, 19);
        }
        showInitialText(numeric ? QStringLiteral("10") : QString());
        if (typing) {
            outline->setColor(QColor(255, 255, 255));
            editable = true;
        }
    } else {
        outline->refresh();
    }
}

void BlockArg::setValue(const QVariant &v, const QString &display)
{
    // Equal values end here, even if the display text differs.
    if (v == value)
        return;
    value = v;
    if (QGraphicsTextField *f = field()) {
        const bool saved = recordEdits;
        // A value set by the program must not be recorded as a user's edit; the former setting is
        // put back at the end.
        recordEdits = false;
        f->setPlainText(display.isEmpty() ? v.toString() : display);
        announceTextChanged();
        // Taking in a changed text stores the shown text as the value, so v is put back here in
        // case display differs from it.
        value = v;
        notifyLinkageChanged();
        recordEdits = saved;
        return;
    }
    if (auto *led = dynamic_cast<KVLedShape *>(outline)) {
        if (menuName == QLatin1String("symbol") || menuName == QLatin1String("custom")) {
            led->setPatterns({display.isEmpty() ? v.toString() : display});
        } else if (menuName == QLatin1String("emoticon")) {
            const QStringList frame = BlockLedTables::get().emotionLastFrame(v.toString());
            // An empty frame leaves the picture already shown.
            if (!frame.isEmpty())
                led->setPatterns(frame);
        }
    }
    notifyLinkageChanged();
    if (outline)
        outline->refresh();
}
