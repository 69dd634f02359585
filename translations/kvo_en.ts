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
</context>
</TS>
