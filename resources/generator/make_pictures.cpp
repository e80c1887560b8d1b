// Draws the program's pictures: eight 38 x 38 icons on white and the About-window banner.
// Usage: make_pictures <output-folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// Every icon is drawn in the coordinates of this square with no scaling; the banner reuses the
// drawings scaled up.
constexpr int kIconSize = 38;
constexpr qreal kLineWidth = 1.5;
// Edge pixels covered less than this (out of 255) are left pure white, so the background
// the program makes transparent has no faint dots around the shapes.
constexpr int kMinCoverage = 24;

const QColor kInk(0x2b, 0x2d, 0x42);
// As a line it makes paint's pen invisible; as a fill, as in euro's inner note frame and coin
// ring, it leaves only the outline.
const QColor kNoLine(Qt::transparent);
const QColor kPaper(0xfb, 0xf8, 0xf0);  // never pure white: that would turn transparent
const QColor kGlass(0xbf, 0xe3, 0xf5);
const QColor kSkin(0xf2, 0xc9, 0xa0);
const QColor kGold(0xf2, 0xc1, 0x4e);
const QColor kDarkGold(0xc9, 0x8e, 0x1a);
const QColor kBlue(0x3a, 0x7b, 0xd5);
const QColor kRed(0xe4, 0x57, 0x2e);

// One filled shape of a drawing, outlined unless its line is transparent.
struct Part {
    QPainterPath shape;
    QColor fill;
    // Most parts are outlined in ink, so they give only a shape and a fill.
    QColor line = kInk;
};
using Drawing = std::vector<Part>;

// Icons are drawn in the coordinates of their 38 x 38 square.

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath box(qreal x, qreal y, qreal w, qreal h, qreal radius = 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// The area a pen of the given width covers along a line, so lines can be drawn as parts.
QPainterPath stroke(const QPainterPath& line, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Round caps and joins soften the ends, and simplified merges the overlapping pieces of the
    // stroke into one outline, so it fills as one area.
    return stroker.createStroke(line).simplified();
}

QPainterPath segment(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

Drawing transformed(const Drawing& drawing, const QTransform& transform) {
    Drawing result;
    for (const Part& part : drawing) {
        result.push_back({transform.map(part.shape), part.fill, part.line});
    }
    return result;
}

// The outline of the whole drawing, for one-colour silhouettes.
QPainterPath silhouette(const Drawing& drawing) {
    QPainterPath all;
    for (const Part& part : drawing) {
        // Uniting drops colours and lines but keeps every part's area, even that of a part with a
        // transparent fill.
        all = all.united(part.shape);
    }
    return all;
}

void paint(QPainter& painter, const Drawing& drawing) {
    // Parts are painted in order, each over the ones before, so a Drawing lists its parts from
    // back to front.
    for (const Part& part : drawing) {
        painter.setPen(QPen(part.line, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(part.fill);
        painter.drawPath(part.shape);
    }
}

// Paints the drawing on a transparent canvas, then lays it on pure white.
QImage renderIcon(const Drawing& drawing) {
    QImage art(kIconSize, kIconSize, QImage::Format_ARGB32);
    // Starting transparent lets the alpha of each pixel tell how much of it the shapes cover.
    art.fill(Qt::transparent);
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, drawing);
    }
    QImage icon(art.size(), QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb pixel = art.pixel(x, y);
            const int alpha = qAlpha(pixel);
            const auto over_white = [alpha](int channel) {
                // Mixes the channel with white by coverage and rounds to nearest: channel 0 at
                // alpha 128 gives (0 + 255 × 127 + 127) / 255 = 127, and alpha 255 leaves the
                // channel unchanged.
                return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
            };
            // Pixels below the threshold, such as alpha 20 on an antialiased edge, become pure
            // white instead of a near-white tint.
            icon.setPixel(x, y,
                          alpha < kMinCoverage
                              ? qRgb(255, 255, 255)
                              : qRgb(over_white(qRed(pixel)), over_white(qGreen(pixel)),
                                     over_white(qBlue(pixel))));
        }
    }
    return icon;
}

// Airliner seen from above, nose to the upper right.
Drawing aeroplane() {
    const QColor body(0xe3, 0xea, 0xf2);
    Drawing upright = {
        {polygon({{-3, -4}, {-18, 5}, {-18, 8.5}, {-3, 4}}), kBlue},
        {polygon({{3, -4}, {18, 5}, {18, 8.5}, {3, 4}}), kBlue},
        {polygon({{-2.5, 11}, {-9, 16}, {-9, 18.5}, {-2.5, 16.5}}), kBlue},
        {polygon({{2.5, 11}, {9, 16}, {9, 18.5}, {2.5, 16.5}}), kBlue},
        {box(-3.5, -20, 7, 38, 3.5), body},
    };
    QTransform to_corner;
    // The plane is drawn upright around the origin. The transform turns it 45 degrees clockwise
    // and then moves it to the centre, so the nose at (0, -20) lands near (33.1, 4.9), the upper
    // right.
    to_corner.translate(19, 19).rotate(45);
    return transformed(upright, to_corner);
}

// Small car seen from the side, facing right.
Drawing car() {
    QPainterPath body(QPointF(3, 26));
    body.lineTo(3, 19);
    body.quadTo(3, 16, 6.5, 15.5);
    body.lineTo(10.5, 15);
    body.lineTo(14, 8.5);
    body.lineTo(24, 8.5);
    body.lineTo(29, 15);
    body.lineTo(33, 16);
    body.quadTo(36, 17, 36, 20);
    body.lineTo(36, 26);
    // Closing runs the bottom edge straight back along y = 26, just above the wheel centres at
    // 26.5.
    body.closeSubpath();
    const QColor hub(0xc9, 0xce, 0xd6);
    // Wheels come after the body so they cover its lower edge, and the hubs come after the wheels.
    return {
        {body, kRed},
        {polygon({{14.8, 10}, {18.5, 10}, {18.5, 14.5}, {12.5, 14.5}}), kGlass},
        {polygon({{20, 10}, {23.3, 10}, {26.8, 14.5}, {20, 14.5}}), kGlass},
        {box(32.5, 18, 3, 2.5, 1), kGold, kNoLine},
        {circle({10.5, 26.5}, 4.5), kInk},
        {circle({28.5, 26.5}, 4.5), kInk},
        {circle({10.5, 26.5}, 1.8), hub, kNoLine},
        {circle({28.5, 26.5}, 1.8), hub, kNoLine},
    };
}

// House with a tiled roof, a chimney and a lawn.
Drawing house() {
    const QColor roof(0xe0, 0x7a, 0x5f);
    const QColor walls(0xf7, 0xe3, 0xb5);
    const QColor door(0x8d, 0x5b, 0x3a);
    const QColor lawn(0x81, 0xb2, 0x9a);
    const auto window = [](qreal x) { return Part{box(x, 20, 5.5, 5.5, 0.5), kGlass}; };
    // The chimney is listed first so the roof covers its lower end.
    return {
        {box(24.5, 5, 4.5, 9), roof},
        {box(7, 15, 24, 19), walls},
        {polygon({{2.5, 17.5}, {19, 3.5}, {35.5, 17.5}}), roof},
        {box(15.5, 23, 7, 11), door},
        {circle({21, 29}, 0.8), kGold, kNoLine},
        window(9.5),
        window(23),
        {box(2.5, 33, 33, 3, 1.5), lawn},
    };
}

// Euro banknote with a gold euro coin in front.
Drawing euro() {
    const QColor note(0x8c, 0xc0, 0x84);
    const QColor dark_note(0x5a, 0x8f, 0x52);
    QTransform tilt;
    // Rotates by -12 degrees about (15, 13): moving there, turning and moving back keeps that
    // point fixed. Only the note's parts are tilted; the coin stays upright.
    tilt.translate(15, 13).rotate(-12).translate(-15, -13);

    QPainterPath sign;  // an open C with two bars
    sign.arcMoveTo(QRectF(16, 17, 13, 13), 50);
    // Qt measures angles counterclockwise from three o'clock. Starting at 50 degrees and sweeping
    // 260 leaves the 100-degree gap from 310 to 50, centred on the right, which opens the C.
    sign.arcTo(QRectF(16, 17, 13, 13), 50, 260);
    QPainterPath bars = segment({14.5, 22}, {23, 22});
    bars.addPath(segment({14.5, 25.5}, {22, 25.5}));

    return {
        {tilt.map(box(2.5, 4, 26, 17, 2)), note},
        {tilt.map(box(5.5, 7, 20, 11, 1.5)), kNoLine, dark_note},
        {tilt.map(circle({15.5, 12.5}, 3)), dark_note, kNoLine},
        {circle({22.5, 23.5}, 12.5), kGold},
        {circle({22.5, 23.5}, 10), kNoLine, kDarkGold},
        {stroke(sign, 2.4), kInk, kNoLine},
        {stroke(bars, 2), kInk, kNoLine},
    };
}

// Sailing boat on the water.
Drawing boat() {
    const QColor sail(0xfd, 0xf0, 0xd5);
    const QColor hull(0x3d, 0x5a, 0x80);
    const QColor water(0x8e, 0xca, 0xe6);
    QPainterPath mainsail(QPointF(20.5, 4));
    mainsail.quadTo(28, 12, 32, 22.5);
    mainsail.lineTo(20.5, 22.5);
    mainsail.closeSubpath();
    QPainterPath waves(QPointF(2, 33));
    // Runs for x = 2, 10.5, 19 and 27.5: four waves, each 8.5 wide, rising toward 31 and dipping
    // toward 35 around y = 33, ending at x = 36.
    for (qreal x = 2; x < 36; x += 8.5) {
        waves.quadTo(x + 2.1, 31, x + 4.25, 33);
        waves.quadTo(x + 6.4, 35, x + 8.5, 33);
    }
    // Going down to the bottom edge and back closes the waves into a filled band.
    waves.lineTo(36, 36.5);
    waves.lineTo(2, 36.5);
    waves.closeSubpath();
    return {
        {stroke(segment({19, 3}, {19, 25}), 1.8), kInk, kNoLine},
        {polygon({{19.5, 3}, {24, 4.8}, {19.5, 6.6}}), kRed},
        {mainsail, sail},
        {polygon({{17.5, 7}, {17.5, 22.5}, {7, 22.5}}), sail},
        {polygon({{4, 24.5}, {34, 24.5}, {30, 31.5}, {8.5, 31.5}}), hull},
        {waves, water},
    };
}

// Horse's head and neck, facing left, with a dark mane.
Drawing horse() {
    const QColor coat(0xb5, 0x71, 0x3e);
    const QColor mane(0x5a, 0x3a, 0x22);
    QPainterPath head(QPointF(21, 2.5));
    head.quadTo(19, 5, 18.5, 8);
    head.cubicTo(14, 10, 9, 15, 5.5, 21);
    head.cubicTo(4, 23.5, 5, 27, 8, 27);
    head.cubicTo(11, 27.5, 14, 26, 16.5, 22.5);
    head.cubicTo(18, 24, 18, 26, 17.5, 28);
    head.lineTo(16.5, 35.5);
    head.lineTo(34, 35.5);
    head.cubicTo(33, 26, 31, 15, 24.5, 8);
    head.quadTo(24, 5, 21, 2.5);
    // The outline runs from the top of the head down the face to the muzzle, under the jaw, down
    // the throat to y = 35.5, along the bottom and up the back of the neck.
    head.closeSubpath();

    // The mane is listed first so the head covers all but its jagged back edge.
    QPainterPath hair(QPointF(22, 6));
    hair.cubicTo(27, 6, 28, 9, 31, 12);
    hair.lineTo(29.8, 13.5);
    hair.lineTo(33.5, 17.5);
    hair.lineTo(32, 19);
    hair.lineTo(35.5, 24);
    hair.lineTo(34, 25.5);
    hair.lineTo(36.5, 31);
    hair.lineTo(34, 35.5);
    hair.lineTo(26, 12);
    hair.closeSubpath();
    return {
        {hair, mane},
        {head, coat},
        {circle({15, 13.5}, 1.5), kInk, kNoLine},
        {circle({7.5, 22.5}, 0.9), kInk, kNoLine},
        {stroke(segment({6.5, 25.5}, {9.5, 25}), 1), kInk, kNoLine},
    };
}

// Insurance policy: a framed document with a shield.
Drawing policy() {
    const QColor frame(0xa9, 0xbb, 0xcc);
    const QColor text(0x9a, 0xa5, 0xb1);
    const QColor shield(0x2a, 0x6f, 0xdb);
    QPainterPath lines;
    for (qreal y : {14.0, 18.0, 22.0}) {
        lines.addPath(segment({11, y}, {24, y}));
    }
    lines.addPath(segment({11, 26}, {17, 26}));

    QPainterPath badge(QPointF(27.5, 19));
    badge.cubicTo(30, 20.5, 32.5, 21, 34.5, 21);
    badge.cubicTo(34.5, 28, 32, 32, 27.5, 35);
    badge.cubicTo(23, 32, 20.5, 28, 20.5, 21);
    badge.cubicTo(22.5, 21, 25, 20.5, 27.5, 19);
    // The shield is symmetric about x = 27.5: its sides reach 20.5 and 34.5, 7 either way.
    badge.closeSubpath();
    QPainterPath tick(QPointF(24.2, 27));
    tick.lineTo(26.8, 29.6);
    tick.lineTo(31, 24.5);
    return {
        {box(0.75, 0.75, 36.5, 36.5, 5), Qt::white, frame},
        {polygon({{7, 4}, {24, 4}, {29, 9}, {29, 33}, {7, 33}}), kPaper},
        {polygon({{24, 4}, {24, 9}, {29, 9}}), text},
        {stroke(segment({11, 9.5}, {19, 9.5}), 2), kInk, kNoLine},
        {stroke(lines, 1.3), text, kNoLine},
        {badge, shield},
        {stroke(tick, 2), Qt::white, kNoLine},
    };
}

// Waiter in a tailcoat holding up a tray with a cloche.
Drawing waiter() {
    const QColor jacket(0x34, 0x49, 0x5e);
    const QColor shirt(0xee, 0xf2, 0xf5);
    const QColor silver(0xcf, 0xd8, 0xe0);
    QPainterPath coat(QPointF(6, 36));
    coat.lineTo(6.5, 20);
    coat.quadTo(7, 16, 11, 15.5);
    coat.lineTo(17, 15.5);
    coat.quadTo(21, 16, 21.5, 20);
    coat.lineTo(22, 36);
    coat.closeSubpath();
    // An open line drawn as a 4.2-wide stroke makes the sleeve; it is listed first so the coat
    // covers the shoulder.
    QPainterPath arm(QPointF(19.5, 18.5));
    arm.lineTo(26, 21.5);
    arm.lineTo(28, 14.5);
    QPainterPath cloche;
    cloche.moveTo(23, 11);
    // Starting at 180 degrees, the left end (23, 11), and sweeping -180 runs over the top to (35,
    // 11); closing the subpath adds the flat base.
    cloche.arcTo(QRectF(23, 5, 12, 12), 180, -180);
    cloche.closeSubpath();
    return {
        {stroke(arm, 4.2), jacket},
        {coat, jacket},
        {polygon({{11, 16}, {17, 16}, {14, 27}}), shirt},
        {polygon({{11.5, 16}, {14, 18}, {16.5, 16}, {16.5, 20}, {14, 18}, {11.5, 20}}), kRed,
         kNoLine},
        {circle({14, 9}, 5.2), kSkin},
        {polygon({{9, 8}, {10, 4}, {14, 3}, {18.5, 5}, {19, 8}, {14, 6.5}}), kInk, kNoLine},
        {circle({28, 13.5}, 1.8), kSkin},
        {cloche, silver},
        {circle({29, 4.8}, 1.2), silver},
        {box(21, 11, 16, 2, 1), silver},
    };
}

constexpr int kBannerWidth = 425;
constexpr int kBannerHeight = 290;

void drawSilhouette(QPainter& painter, const Drawing& drawing, QPointF at, qreal scale,
                    const QColor& colour) {
    QTransform place;
    // Scaling applies to the points before the shift, so at is where the drawing's (0, 0) lands.
    place.translate(at.x(), at.y()).scale(scale, scale);
    // No pen: the silhouette is a flat area in one colour, without the icons' outlines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(place.map(silhouette(drawing)));
}

// A pile of coins seen slightly from above, its bottom coin's centre at base.
void drawCoinStack(QPainter& painter, QPointF base, int coins, qreal width) {
    const qreal height = width * 0.32;
    // With width 44, each face is 14.08 px tall and each coin 7.04 px thick.
    const qreal edge = width * 0.16;
    painter.setPen(QPen(kDarkGold, 1.2));
    for (int i = 0; i < coins; ++i) {
        // Coin i sits i thicknesses above the bottom one. Coins are drawn upward, so each hides
        // the face of the coin below and leaves its rim.
        const QRectF face(base.x() - width / 2, base.y() - i * edge - height / 2, width, height);
        QPainterPath side;
        side.addEllipse(face);
        // The rim is the face ellipse plus the band up to the centre line of the face one
        // thickness higher, drawn in dark gold; the gold face shifted up by one thickness then
        // tops it.
        side = side.united(box(face.x(), face.center().y() - edge, width, edge));
        painter.setBrush(kDarkGold);
        painter.drawPath(side);
        painter.setBrush(kGold);
        painter.drawEllipse(face.translated(0, -edge));
    }
}

void drawText(QPainter& painter, const QString& text, const QString& family, int pixel_size,
              bool bold, QPointF baseline, const QColor& colour) {
    QFont font(family);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

QImage banner() {
    // QImage does not clear its pixels; the gradient fill below covers the whole image before
    // anything else is drawn.
    QImage image(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, kBannerHeight);
    sky.setColorAt(0, QColor(0x16, 0x32, 0x4f));
    sky.setColorAt(1, QColor(0x2a, 0x6f, 0x97));
    painter.fillRect(image.rect(), sky);

    // Faint rings behind the title, like coins seen face on.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 18), 14));
    painter.drawEllipse(QPointF(360, 60), 70, 70);
    painter.drawEllipse(QPointF(360, 60), 110, 110);

    drawText(painter, QStringLiteral("Tributino"), QStringLiteral("DejaVu Serif"), 58, true,
             {28, 86}, QColor(0xfd, 0xf6, 0xe3));
    painter.setPen(QPen(kGold, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(31, 104), QPointF(190, 104));
    drawText(painter, QStringLiteral("Calcolo del reddito sintetico (redditometro) 2002\u20132009"),
             QStringLiteral("DejaVu Sans"), 13, false, {30, 130}, QColor(0xcf, 0xe3, 0xf1));

    // The things the tax office looks at, standing on the ground.
    const QColor shade(255, 255, 255, 60);
    const qreal ground = 252;
    // The ground fills the band from y = 252 to the bottom edge, 38 px tall.
    painter.fillRect(QRectF(0, ground, kBannerWidth, kBannerHeight - ground),
                     QColor(0x12, 0x2b, 0x44));
    // The house's lawn ends at icon y 36, so shifting it up by 36 × 2.6 = 93.6 puts its bottom on
    // the ground line.
    drawSilhouette(painter, house(), {18, ground - 36 * 2.6}, 2.6, shade);
    // The car's wheels reach 26.5 + 4.5 = 31, so this offset stands them on the ground.
    drawSilhouette(painter, car(), {125, ground - 31 * 2.6}, 2.6, shade);
    drawSilhouette(painter, aeroplane(), {228, 140}, 1.5, shade);
    drawCoinStack(painter, {310, ground - 6}, 5, 44);
    drawCoinStack(painter, {362, ground - 6}, 8, 44);
    // Drawn last and 20 px lower, the three-coin stack stands in front of the other two.
    drawCoinStack(painter, {336, ground + 14}, 3, 44);
    return image;
}

struct Output {
    const char* file;
    std::function<QImage()> draw;
    int quality = -1;  // the format's default
};

}  // namespace

int main(int argc, char* argv[]) {
    // This is set before the application object exists, so Qt picks a platform without a display;
    // painting text still needs the QGuiApplication made next.
    qputenv("QT_QPA_PLATFORM", "offscreen");  // draws into images only
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output-folder>\n");
        // Exit code 2 means a wrong call, and 1 means a folder or file that cannot be made.
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    // With no format given, save picks it from each file's suffix: PNG for the icons and JPEG for
    // the banner.
    const std::vector<Output> outputs = {
        {"aereob.png", [] { return renderIcon(aeroplane()); }},
        {"autob.png", [] { return renderIcon(car()); }},
        {"casab.png", [] { return renderIcon(house()); }},
        {"euro2b.png", [] { return renderIcon(euro()); }},
        {"naveb.png", [] { return renderIcon(boat()); }},
        {"cavallob.png", [] { return renderIcon(horse()); }},
        {"polizzab.png", [] { return renderIcon(policy()); }},
        {"waiterb.png", [] { return renderIcon(waiter()); }},
        {"tributino.jpg", banner, 92},
    };
    for (const Output& output : outputs) {
        const QString path = folder.filePath(QString::fromLatin1(output.file));
        // The first failed write stops the run; files written before it stay.
        if (!output.draw().save(path, nullptr, output.quality)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
