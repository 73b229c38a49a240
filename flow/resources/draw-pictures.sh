#!/usr/bin/env bash
# Draws the flowchart IDE's pictures into pictures/ with ImageMagick; run by hand when a
# picture changes, the PNG files are kept in the tree.
set -euo pipefail
cd "$(dirname "$0")/pictures"
font=DejaVu-Sans-Bold
teal='rgb(0,175,204)'
dark='rgb(0,130,155)'

# Variable type buttons, 40 x 40: outlined when not chosen, filled when chosen.
type_button() { # name label colour
  convert -size 40x40 xc:none -fill white -stroke "$3" -strokewidth 2 \
    -draw 'roundrectangle 1,1,38,38,7,7' -stroke none -fill "$3" -font $font -pointsize 10 \
    -gravity center -annotate 0 "$2" "$1-nol.png"
  convert -size 40x40 xc:none -fill "$3" -draw 'roundrectangle 1,1,38,38,7,7' \
    -fill white -font $font -pointsize 10 -gravity center -annotate 0 "$2" "$1-pre.png"
}
type_button zhengxingbianliang INT "$teal"
type_button fudianbianliang FLT "$teal"
type_button monibianliang ANA 'rgb(80,150,60)'
type_button shuzishurubianliang DIG 'rgb(80,150,60)'
type_button EEPROMbianliang EEP 'rgb(120,90,170)'
type_button tuxiangshibei IMG 'rgb(230,120,30)'
type_button yuyinshibiebianliang VOI 'rgb(230,120,30)'
type_button controlbianliang CTRL 'rgb(200,60,90)'
type_button duojijiaodubianliang ANG 'rgb(200,60,90)'
type_button anniubianliang BTN 'rgb(60,110,200)'
type_button liangdubianliang LGT 'rgb(60,110,200)'
type_button wendubianliang TMP 'rgb(60,110,200)'
type_button ciminbianliang MAG 'rgb(60,110,200)'
type_button kaiguanbianliang SWI 'rgb(60,110,200)'
type_button huidubianliang GRY 'rgb(60,110,200)'
type_button huoyanbianliang FLM 'rgb(60,110,200)'
type_button shengyinbianliang MIC 'rgb(60,110,200)'
type_button shijianbianliang TIM "$teal"
type_button hongwaicejubianliang IR 'rgb(60,110,200)'
type_button '5gray bianliang' GRY5 'rgb(60,110,200)'
type_button dianweiqbianliang POT 'rgb(60,110,200)'
type_button ultrasonicbianliang ULT 'rgb(60,110,200)'
type_button shidubianliang HUM 'rgb(60,110,200)'
type_button luojibianliang LOG "$teal"
type_button suijishubianliang RND "$teal"
type_button canshubianliang PAR 'rgb(120,90,170)'
convert -size 40x40 xc:none -fill "$teal" -draw 'roundrectangle 1,1,38,38,7,7' \
  -fill white -font $font -pointsize 10 -gravity center -annotate 0 CLR color_variable_pre.png
convert -size 40x40 xc:none -fill white -stroke "$teal" -strokewidth 2 \
  -draw 'roundrectangle 1,1,38,38,7,7' -stroke none -fill "$teal" -font $font -pointsize 10 \
  -gravity center -annotate 0 CLR color_variable_nol.png
# Cover of a type that cannot be chosen here: opaque grey with a diagonal stroke.
convert -size 40x40 xc:none -fill 'rgb(205,205,205)' -draw 'roundrectangle 1,1,38,38,7,7' \
  -stroke 'rgb(150,150,150)' -strokewidth 3 -draw 'line 10,30 30,10' weiyongbianliang-nol.png

# Name buttons, 140 x 24, and the marker round the chosen name.
convert -size 140x24 xc:none -fill white -stroke 'rgb(190,190,190)' -draw 'roundrectangle 0,0,139,23,4,4' \
  yinyongbianliangwenzikuang.png
convert -size 140x24 xc:none -fill 'rgb(210,240,246)' -stroke "$teal" -draw 'roundrectangle 0,0,139,23,4,4' \
  yinyongbianliangwenzikuang-xuanzhong02.png
convert -size 148x32 xc:none -fill none -stroke "$teal" -strokewidth 3 -draw 'roundrectangle 2,2,145,29,6,6' \
  yinyongbianliangwenzikuang-xuanzhong.png

# The frame of the type buttons and the chooser's background.
convert -size 418x226 xc:none -fill 'rgb(244,251,253)' -stroke 'rgb(170,225,235)' -strokewidth 2 \
  -draw 'roundrectangle 1,1,416,224,8,8' bianlaingleixingdikuang-418x226.png
convert -size 540x570 xc:none -fill white -stroke 'rgb(200,200,200)' -draw 'roundrectangle 0,0,539,569,10,10' \
  -fill "$teal" -stroke none -draw 'rectangle 15,9 524,38' bianliangtankuang-540x570.png

# OK and Cancel, 90 x 30, normal and pressed.
convert -size 90x30 xc:none -fill "$teal" -draw 'roundrectangle 0,0,89,29,5,5' queding-nol-90x30.png
convert -size 90x30 xc:none -fill "$dark" -draw 'roundrectangle 0,0,89,29,5,5' queding-pre-90x30.png
convert -size 90x30 xc:none -fill 'rgb(160,160,160)' -draw 'roundrectangle 0,0,89,29,5,5' quxiao-nol-90x30.png
convert -size 90x30 xc:none -fill 'rgb(120,120,120)' -draw 'roundrectangle 0,0,89,29,5,5' quxiao-pre-90x30.png

# Check box indicators, 20 x 20, and the combo box arrow, 8 x 7.
convert -size 20x20 xc:none -fill white -stroke 'rgb(150,150,150)' -draw 'roundrectangle 1,1,18,18,3,3' \
  yinyongbianliang-xuankuang.png
convert -size 20x20 xc:none -fill 'rgb(230,230,230)' -stroke 'rgb(200,200,200)' -draw 'roundrectangle 1,1,18,18,3,3' \
  yinyongbianliang-xuankuang-dis.png
convert -size 20x20 xc:none -fill "$teal" -draw 'roundrectangle 1,1,18,18,3,3' -stroke white -strokewidth 2 \
  -fill none -draw 'polyline 5,10 9,14 15,6' yinyongbianliang-xuanzhong.png
convert -size 20x20 xc:none -fill 'rgb(255,140,40)' -draw 'roundrectangle 1,1,18,18,3,3' -stroke white -strokewidth 2 \
  -fill none -draw 'polyline 5,10 9,14 15,6' dianjimada-xuanzhong-20x20.png
convert -size 8x7 xc:none -fill 'rgb(90,90,90)' -draw 'polygon 0,0 7,0 3.5,6' xialasanjiao-8x7.png
