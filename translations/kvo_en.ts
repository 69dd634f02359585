<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>calc</name>
    <message>
        <source>дюйм</source>
        <translation>in</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Толщина материала <byte value="xd"/>должна быть не менее 0.1 мм!</source>
        <translation>Material thickness <byte value="xd"/>must be at least 0.1 mm!</translation>
    </message>
    <message>
        <source>Необходимо увеличить <byte value="xd"/>меньший из диаметров!</source>
        <translation>Increase <byte value="xd"/>the small diameter!</translation>
    </message>
    <message>
        <source>Необходимо увеличить <byte value="xd"/>больший из диаметров!</source>
        <translation>Increase <byte value="xd"/>the large diameter!</translation>
    </message>
    <message>
        <source>Необходимо увеличить <byte value="xd"/>высоту перехода!</source>
        <translation>Increase <byte value="xd"/>the height of the transition!</translation>
    </message>
    <message>
        <source>Заготовка: площадь %1 кв. м;<byte value="xd"/>вес (кг): стальная - %2; алюминиевая - %3;<byte value="xd"/>медная - %4.</source>
        <translation>Blank: area %1 m²;<byte value="xd"/>weight (kg): steel %2; aluminium %3;<byte value="xd"/>copper %4.</translation>
    </message>
    <message>
        <source>Развертка: площадь %1 кв. м;<byte value="xd"/>вес (кг): стальная - %2; алюминиевая - %3;<byte value="xd"/>медная - %4.</source>
        <translation>Flat pattern: area %1 m²;<byte value="xd"/>weight (kg): steel %2; aluminium %3;<byte value="xd"/>copper %4.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>толщина S</source>
        <translation>thickness S</translation>
    </message>
    <message>
        <source>меньший диаметр Dv</source>
        <translation>small diameter Dv</translation>
    </message>
    <message>
        <source>больший диаметр Dn</source>
        <translation>large diameter Dn</translation>
    </message>
    <message>
        <source>высота H</source>
        <translation>height H</translation>
    </message>
    <message>
        <source>Файлы не записаны, так как запуск не удался (ничего не изменено): %1</source>
        <translation>Files not written because the run failed (nothing was changed): %1</translation>
    </message>
    <message>
        <source>Проверка не пройдена, поле %1 (%2):</source>
        <translation>Check failed, field %1 (%2):</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Развертка рассчитана (%1).</source>
        <translation>Flat pattern calculated (%1).</translation>
    </message>
    <message>
        <source>Тип развертки: %1 (сектор менее 180°)</source>
        <translation>Layout: %1 (sector under 180°)</translation>
    </message>
    <message>
        <source>Тип развертки: %1 (сектор 180° и более)</source>
        <translation>Layout: %1 (sector of 180° or more)</translation>
    </message>
    <message>
        <source>%1, половина угла сектора: %2 (подсказка: %3)</source>
        <translation>%1, half the sector angle: %2 (hint: %3)</translation>
    </message>
    <message>
        <source>%1, половина угла выреза: %2 (подсказка: %3)</source>
        <translation>%1, half the gap angle: %2 (hint: %3)</translation>
    </message>
    <message>
        <source>Rk, наружный радиус развертки: %1</source>
        <translation>Rk, outer radius of the pattern: %1</translation>
    </message>
    <message>
        <source>Rkm, внутренний радиус развертки: %1</source>
        <translation>Rkm, inner radius of the pattern: %1</translation>
    </message>
    <message>
        <source>B1, ширина заготовки: %1</source>
        <translation>B1, blank width: %1</translation>
    </message>
    <message>
        <source>B2, высота заготовки: %1</source>
        <translation>B2, blank height: %1</translation>
    </message>
    <message>
        <source>Справка:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>Сумма размеров равна 9604: окно показывает строку об авторах программы.</source>
        <translation>The dimensions add up to 9604: the window shows the credits line.</translation>
    </message>
    <message>
        <source>Файл развертки: %1 (записан)</source>
        <translation>Script file: %1 (written)</translation>
    </message>
    <message>
        <source>Файл развертки: %1</source>
        <translation>Script file: %1</translation>
    </message>
    <message>
        <source>Файл развертки не записан: %1</source>
        <translation>Script file not written: %1</translation>
    </message>
    <message>
        <source>Предлагаемая высота (щелчок по эскизу перехода): %1</source>
        <translation>Suggested height (click on the transition sketch): %1</translation>
    </message>
    <message>
        <source>Предлагаемая высота не определена, поле %1 (%2):</source>
        <translation>No suggested height, field %1 (%2):</translation>
    </message>
    <message>
        <source>Предлагаемая высота не определена: %1</source>
        <translation>No suggested height: %1</translation>
    </message>
    <message>
        <source>раскрой не выполнен.</source>
        <translation>no cutting plan made.</translation>
    </message>
    <message>
        <source>эксцентричный переход не рассчитан.</source>
        <translation>eccentric reducer not developed.</translation>
    </message>
    <message>
        <source>Раскрой не выполнен: %1</source>
        <translation>No cutting plan made: %1</translation>
    </message>
    <message>
        <source>Эксцентричный переход не рассчитан: %1</source>
        <translation>Eccentric reducer not developed: %1</translation>
    </message>
    <message>
        <source>Эксцентричный переход:</source>
        <translation>Eccentric reducer:</translation>
    </message>
    <message>
        <source>Смещение осей: %1 %2, шов по короткой образующей</source>
        <translation>Offset of the axes: %1 %2, seam on the shortest generator</translation>
    </message>
    <message>
        <source>Смещение осей: %1 %2, шов по длинной образующей</source>
        <translation>Offset of the axes: %1 %2, seam on the longest generator</translation>
    </message>
    <message>
        <source>Угол развертки: %1°</source>
        <translation>Pattern angle: %1°</translation>
    </message>
    <message>
        <source>Заготовка: %1 x %2 %3</source>
        <translation>Blank: %1 x %2 %3</translation>
    </message>
    <message>
        <source>Образующие между торцами: от %1 до %2 %3</source>
        <translation>Generators between the ends: %1 to %2 %3</translation>
    </message>
    <message>
        <source>Замыкание кромок (длина кромки - пи*D нейтрального слоя): большая %1 %3, малая %2 %3</source>
        <translation>Edge closure (edge length - pi*D of the neutral layer): large end %1 %3, small end %2 %3</translation>
    </message>
    <message>
        <source>Разница длин швов: %1 %3; дуги кромок не дальше %2 %3 от точной кромки</source>
        <translation>Seam length difference: %1 %3; edge arcs within %2 %3 of the exact edge</translation>
    </message>
    <message>
        <source>Без смещения: Rk, Rkm и угол совпадают с концентрической разверткой (отклонение %1)</source>
        <translation>No offset: Rk, Rkm and the angle match the concentric pattern (deviation %1)</translation>
    </message>
    <message>
        <source>Точки разметки (%1 равных шагов по окружности от шва; хорда - до следующей точки):</source>
        <translation>Layout stations (%1 equal steps round the ends from the seam; chord to the next station):</translation>
    </message>
    <message>
        <source>  №  угол°   образующая  большая кромка x, y       малая кромка x, y      хорда б.  хорда м.</source>
        <translation>  No  angle°  generator   large end x, y            small end x, y         chord L   chord S</translation>
    </message>
    <message>
        <source>Линии гиба (по образующим, через равные углы развертки):</source>
        <translation>Bend lines (along generators, at equal pattern angles):</translation>
    </message>
    <message>
        <source>  %1  угол от шва %2°, гиб %3°</source>
        <translation>  %1  angle from the seam %2°, fold %3°</translation>
    </message>
    <message>
        <source>Раскрой:</source>
        <translation>Cutting plan:</translation>
    </message>
    <message>
        <source>Файл DXF: %1 (записан)</source>
        <translation>DXF file: %1 (written)</translation>
    </message>
    <message>
        <source>Файл SVG: %1 (записан)</source>
        <translation>SVG file: %1 (written)</translation>
    </message>
    <message>
        <source>Файл не записан: %1</source>
        <translation>File not written: %1</translation>
    </message>
    <message>
        <source>Карта раскроя не сделана: %1</source>
        <translation>Job sheet not made: %1</translation>
    </message>
    <message>
        <source>Шаблон не сделан: %1</source>
        <translation>Template not made: %1</translation>
    </message>
    <message>
        <source>Шаблон не сделан.</source>
        <translation>Template not made.</translation>
    </message>
    <message>
        <source>Шаблон 1:1: %1 (записан): бумага %2, %3, %4 x %5 листов, печатаются %6, пустых %7, всего страниц %8</source>
        <translation>Template 1:1: %1 (written): paper %2, %3, %4 x %5 sheets, %6 printed, %7 blank, %8 pages in all</translation>
    </message>
    <message>
        <source>Карта раскроя: %1 (записана)</source>
        <translation>Job sheet: %1 (written)</translation>
    </message>
    <message>
        <source>Шаблон не записан: %1</source>
        <translation>Template not written: %1</translation>
    </message>
</context>
</TS>
