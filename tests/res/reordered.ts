<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A made-up language whose sentences put the arguments in another order. -->
<TS version="2.1" language="eo" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>%d. %s at %c%d.</source>
        <comment>IDS_MOVE_LINE</comment>
        <translation>%3%4: %2 (%1).</translation>
    </message>
    <message>
        <source>The end of the game. %s won ( Black: %d, White: %d).</source>
        <comment>IDS_RESULT</comment>
        <translation>%2:%3, %1 %9%</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_MENU_WHO_BLACK</comment>
        <translation>Nigra (menuo)</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_BLACK</comment>
        <translation>Nigra</translation>
    </message>
    <message>
        <source>.lts</source>
        <translation>.xyz</translation>
    </message>
    <message>
        <source>.lts</source>
        <comment>IDS_LAYOUT_EXT</comment>
        <translation>.xyz</translation>
    </message>
</context>
</TS>
