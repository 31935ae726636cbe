<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccessibleTexts</name>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %n credits, 1 to 4.</extracomment>
        <translatorcomment>Only the plural forms of the English texts: every other English text is the source itself.</translatorcomment>
        <translation>
            <numerusform>%n credit</numerusform>
            <numerusform>%n credits</numerusform>
        </translation>
    </message>
</context>
</TS>
