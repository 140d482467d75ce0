// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waybills of twenty lines, as real ones hold them, for the printed pages.

#include "waybill/core/waybill_file.h"

#include <QByteArray>

#include <cstdlib>

namespace waybill::testing {

// Twenty lines as a real waybill holds them: names that wrap, a return of
// goods, a price in the thousands with kopecks and a line whose sum the
// window lists as 4.045306E+08. Each with its price and sum as the page
// writes them ("_" for the no-break space between groups).
struct Line {
    const char *post, *dest, *name;
    int16_t quant;
    float price;
    const char *paperPrice, *paperSum;
};
inline const Line TwentyLines[] = {
    {"ООО «Металлист»", "Москва", "Болт М6x40 оцинкованный", 100, 12.5f, "12,50", "1_250,00"},
    {"Склад №3", "Тверь", "Шайба 6 мм", 250, 0.4f, "0,40", "100,00"},
    {"ЗАО «Стройснаб»", "Санкт-Петербург", "Цемент М500, мешок 50 кг", 40, 385.9f, "385,90", "15_436,00"},
    {"ООО «Металлист»", "Клин", "Гайка М6", 120, 3.75f, "3,75", "450,00"},
    {"ЗАО «Стройснаб»", "Тула", "Кабель ВВГнг 3x2,5", 500, 87.35f, "87,35", "43_675,00"},
    {"Станкозавод", "Рязань", "Станок токарный 16К20", 1, 15400.75f, "15_400,75", "15_400,75"},
    {"ООО «Металлист»", "Москва", "Возврат: краска ПФ-115", -5, 412.3f, "412,30", "-2_061,50"},
    {"Профиль-Центр", "Серпухов", "Профнастил С8 оцинкованный", 32767, 12345.67f, "12_345,67",
     "404_530_600,00"},
    {"Склад №3", "Тверь", "Саморез 4,2x19", 2000, 0.125f, "0,125", "250,00"},
    {"ЗАО «Стройснаб»", "Калуга", "Плитка тротуарная", 300, 640.0f, "640,00", "192_000,00"},
    {"Лесторг", "Кострома", "Доска обрезная 50x150x6000", 60, 1180.0f, "1_180,00", "70_800,00"},
    {"Лесторг", "Кострома", "Брус 100x100x6000", 25, 2150.5f, "2_150,50", "53_762,50"},
    {"Склад №3", "Тверь", "Гвозди 100 мм, кг", 45, 96.2f, "96,20", "4_329,00"},
    {"Электрокомплект", "Владимир", "Автомат ВА47-29 16А", 36, 245.8f, "245,80", "8_848,80"},
    {"Электрокомплект", "Владимир", "Розетка двойная", 80, 159.9f, "159,90", "12_792,00"},
    {"ООО «Металлист»", "Москва", "Уголок стальной 50x50", 150, 410.0f, "410,00", "61_500,00"},
    {"Профиль-Центр", "Серпухов", "Водосток ПВХ, 3 м", 12, 890.0f, "890,00", "10_680,00"},
    {"ЗАО «Стройснаб»", "Тула", "Герметик силиконовый", 24, 315.45f, "315,45", "7_570,80"},
    {"Лесторг", "Ярославль", "Фанера ФК 1525x1525x12", 18, 1725.0f, "1_725,00", "31_050,00"},
    {"Склад №3", "Тверь", "Перчатки рабочие", 400, 35.5f, "35,50", "14_200,00"},
};

inline QByteArray encoded(const WaybillRec &rec) {
    const auto bytes = encodeRecord(rec);
    if (!bytes.ok()) std::abort();
    return bytes.value();
}

inline QByteArray twentyLineWaybill() {
    QByteArray bytes;
    for (const Line &l : TwentyLines) {
        WaybillRec rec;
        rec.post = QString::fromUtf8(l.post);
        rec.dest = QString::fromUtf8(l.dest);
        rec.name = QString::fromUtf8(l.name);
        rec.quant = l.quant;
        rec.price = l.price;
        bytes += encoded(rec);
    }
    return bytes;
}

// Twenty lines whose texts fill their fields and whose figures are wide, so
// that each line wraps and the waybill takes a second page.
inline QByteArray twoPageWaybill() {
    QByteArray bytes;
    for (int i = 1; i <= 20; ++i) {
        WaybillRec rec;
        rec.post = QStringLiteral("Торговый дом «Север»");
        rec.dest = QStringLiteral("Нижний Новгород, №%1").arg(i % 10);
        rec.name = QStringLiteral("Краска фасадная белая, ведро %1").arg(i % 10);
        rec.quant = int16_t(i * 1000);
        rec.price = 12345678.0f;
        bytes += encoded(rec);
    }
    return bytes;
}

} // namespace waybill::testing
