<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The texts in the code are the English ones, so this module replaces none. -->
<TS version="2.1" language="en_US">
</TS>
