#include "laid_out_field.h"

LaidOutField::LaidOutField()
{
    Modello.LoadPicture(QStringLiteral(":/ball.bmp"));
    Modello.hide();
    const std::array<QRect, 4> places{QRect(217, 96, 16, 56), QRect(146, 96, 15, 56),
                                      QRect(154, 88, 71, 17), QRect(154, 143, 71, 18)};
    for (std::size_t i = 0; i < templates.size(); ++i) {
        templates.at(i).LoadPicture(QStringLiteral(":/wall.bmp"));
        templates.at(i).setGeometry(places.at(i));
    }
}
