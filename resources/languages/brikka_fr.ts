<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/core/Language.cpp" line="160"/>
        <source>选择语言</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>切换语言需要重启软件,现在重启</source>
        <translation>Le changement de langue nécessite un redémarrage du logiciel. Redémarrer maintenant ?</translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>Fenêtre de sortie</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>运动</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>Son et lumière</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>Maths</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Suivi de ligne</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>运动模式(前进/后退/左转/右转)</source>
        <translation>Mode de mouvement (avant/arrière/gauche/droite)</translation>
    </message>
    <message>
        <source>动力(0~100)</source>
        <translation>Puissance (0-100)</translation>
    </message>
    <message>
        <source>运动秒数</source>
        <translation>durée (secondes)</translation>
    </message>
    <message>
        <source>电机端口号(A/B/C/D)</source>
        <translation>ID du moteur (A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1端口号(A/B/C/D)</source>
        <translation>port du moteur 1 (A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1动力(-100~100)</source>
        <translation>puissance du moteur 1 (-100~100)</translation>
    </message>
    <message>
        <source>电机2端口号(A/B/C/D)</source>
        <translation>port du moteur 2 (A/B/C/D)</translation>
    </message>
    <message>
        <source>电机2动力(-100~100)</source>
        <translation>puissance du moteur 2 (-100~100)</translation>
    </message>
    <message>
        <source>舵机ID号(1~18)</source>
        <translation>ID du servo (1-18)</translation>
    </message>
    <message>
        <source>转动动力(0~100)</source>
        <translation>puissance de rotation (0-100)</translation>
    </message>
    <message>
        <source>目标角度(-150~150)</source>
        <translation>angle cible (-150~150)</translation>
    </message>
    <message>
        <source>小车移动模块。</source>
        <translation>Module de déplacement de la voiture</translation>
    </message>
    <message>
        <source>移动小车n秒。</source>
        <translation>déplacer la voiture pendant n secondes.</translation>
    </message>
    <message>
        <source>停止移动小车</source>
        <translation>arrêter la voiture</translation>
    </message>
    <message>
        <source>控制电机转动。</source>
        <translation>contrôler la rotation du moteur.</translation>
    </message>
    <message>
        <source>端口号(A/B/C/D)</source>
        <translation>port (A/B/C/D)</translation>
    </message>
    <message>
        <source>动力(-100~100)</source>
        <translation>puissance (-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n秒。</source>
        <translation>faire tourner les deux moteurs ensemble pendant n secondes.</translation>
    </message>
    <message>
        <source>控制电机转动n秒。</source>
        <translation>Faire tourner le moteur pendant n secondes.</translation>
    </message>
    <message>
        <source>电机动力(-100~100)</source>
        <translation>puissance du moteur (-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n度。</source>
        <translation>faire tourner les deux moteurs ensemble de n degrés.</translation>
    </message>
    <message>
        <source>运动角度</source>
        <translation>angle de rotation</translation>
    </message>
    <message>
        <source>控制电机转动n度。</source>
        <translation>Faire tourner le moteur de n degrés.</translation>
    </message>
    <message>
        <source>让电机反向转动。</source>
        <translation>inverser la rotation du moteur.</translation>
    </message>
    <message>
        <source>关闭电机。</source>
        <translation>Arrêter le moteur.</translation>
    </message>
    <message>
        <source>电机端口号(MotorAll/A/B/C/D)</source>
        <translation>port du moteur (MotorAll/A/B/C/D)</translation>
    </message>
    <message>
        <source>全向轮移动。</source>
        <translation>déplacement roues omnidirectionnelles.</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>全向轮转弯。</source>
        <translation>virage roues omnidirectionnelles.</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>停止全向轮移动。</source>
        <translation>arrêter les roues omnidirectionnelles</translation>
    </message>
    <message>
        <source>转动舵机到某角度。</source>
        <translation>tourner le servo jusqu&apos;à un angle.</translation>
    </message>
    <message>
        <source>以动力n持续转动舵机。</source>
        <translation>faire tourner le servo en continu à la puissance n.</translation>
    </message>
    <message>
        <source>读取舵机ID。</source>
        <translation>Lire l&apos;ID du servo.</translation>
    </message>
    <message>
        <source>修改舵机ID。</source>
        <translation>Modifier l&apos;ID du servo.</translation>
    </message>
    <message>
        <source>原</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>新</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>Jouer l&apos;action</translation>
    </message>
    <message>
        <source>页号</source>
        <translation>numéro de page</translation>
    </message>
    <message>
        <source>等待动作结束</source>
        <translation>Attendre la fin de l&apos;action</translation>
    </message>
    <message>
        <source>停止动作</source>
        <translation>Arrêter l&apos;action</translation>
    </message>
    <message>
        <source>移动小车距离。</source>
        <translation>distance de déplacement.</translation>
    </message>
    <message>
        <source>轮子转动角度</source>
        <translation>angle de rotation</translation>
    </message>
    <message>
        <source>端口号(A/B)</source>
        <translation>port (A/B)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动。</source>
        <translation>faire tourner les deux moteurs ensemble.</translation>
    </message>
    <message>
        <source>电机A动力(-100~100)</source>
        <translation>puissance du moteur A (-100~100)</translation>
    </message>
    <message>
        <source>电机B动力(-100~100)</source>
        <translation>puissance du moteur B (-100~100)</translation>
    </message>
    <message>
        <source>电机端口号(A/B)</source>
        <translation>ID du moteur (A/B)</translation>
    </message>
    <message>
        <source>控制外接电机转动。</source>
        <translation>contrôler la rotation du moteur externe.</translation>
    </message>
    <message>
        <source>关闭外接电机。</source>
        <translation>arrêter le moteur externe.</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>port</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>设置编码电机动力。</source>
        <translation>Régler la puissance du moteur à encodeur.</translation>
    </message>
    <message>
        <source>动力</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>设置直流电机动力。</source>
        <translation>Régler la puissance du moteur CC.</translation>
    </message>
    <message>
        <source>设置智能舵机角度</source>
        <translation>Régler l&apos;angle du servo intelligent</translation>
    </message>
    <message>
        <source>设置智能舵机速度</source>
        <translation>Régler la vitesse du servo intelligent</translation>
    </message>
    <message>
        <source>设置智能舵机ID</source>
        <translation>Régler l&apos;ID du servo intelligent</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>Nouvel ID</translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation>Régler le servo</translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation>régler rapidement le servo</translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation>Régler l&apos;électroaimant</translation>
    </message>
    <message>
        <source>状态(吸附/断开)</source>
        <translation>État (attiré / relâché)</translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation>Régler la sortie numérique</translation>
    </message>
    <message>
        <source>状态(开/关)</source>
        <translation>État (marche / arrêt)</translation>
    </message>
    <message>
        <source>转动圈数(0~30)</source>
        <translation>nombre de tours (0~30)</translation>
    </message>
    <message>
        <source>移动小车n圈。</source>
        <translation>déplacer la voiture de n tours.</translation>
    </message>
    <message>
        <source>移动小车1电机n圈,2电机m圈。</source>
        <translation>déplacer la voiture : moteur 1 de n tours, moteur 2 de m tours.</translation>
    </message>
    <message>
        <source>电机1转动圈数(0~30)</source>
        <translation>nombre de tours du moteur 1 (0~30)</translation>
    </message>
    <message>
        <source>电机2转动圈数(0~30)</source>
        <translation>nombre de tours du moteur 2 (0~30)</translation>
    </message>
    <message>
        <source>设置电机转动方向。</source>
        <translation>régler le sens de rotation du moteur.</translation>
    </message>
    <message>
        <source>方向(顺序时针/逆序时针)</source>
        <translation>sens (horaire / antihoraire)</translation>
    </message>
    <message>
        <source>设置电机圈数。</source>
        <translation>régler le nombre de tours du moteur.</translation>
    </message>
    <message>
        <source>运动秒数(0~60s)</source>
        <translation>durée en secondes (0~60s)</translation>
    </message>
    <message>
        <source>舵机ID号</source>
        <translation>ID du servo</translation>
    </message>
    <message>
        <source>恢复舵机力矩。</source>
        <translation>Rétablir le couple du servo.</translation>
    </message>
    <message>
        <source>传感器端口</source>
        <translation>port du capteur</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>état</translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation>port de l&apos;œil gauche</translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation>port de l&apos;œil droit</translation>
    </message>
    <message>
        <source>传感器端口(P2~P11)</source>
        <translation>port du capteur (P2~P11)</translation>
    </message>
    <message>
        <source>显示字符串到第n行。</source>
        <translation>afficher un texte à la ligne n.</translation>
    </message>
    <message>
        <source>显示的目标行号(1~8)</source>
        <translation>numéro de ligne cible (1-8)</translation>
    </message>
    <message>
        <source>字符串显示格式字符</source>
        <translation>format d&apos;affichage du texte</translation>
    </message>
    <message>
        <source>显示的内容(可选参数)</source>
        <translation>contenu affiché (paramètres facultatifs)</translation>
    </message>
    <message>
        <source>设置指示灯(开/关)。</source>
        <translation>régler le voyant (marche/arrêt).</translation>
    </message>
    <message>
        <source>设置电磁铁。</source>
        <translation>régler l&apos;électroaimant.</translation>
    </message>
    <message>
        <source>播放声音。</source>
        <translation>jouer un son.</translation>
    </message>
    <message>
        <source>声音ID</source>
        <translation>ID du son</translation>
    </message>
    <message>
        <source>在情感屏上显示表情。</source>
        <translation>afficher un emoji sur l&apos;écran émotionnel.</translation>
    </message>
    <message>
        <source>表情ID</source>
        <translation>ID de l&apos;emoji</translation>
    </message>
    <message>
        <source>关闭表情。</source>
        <translation>éteindre l&apos;emoji.</translation>
    </message>
    <message>
        <source>在情感屏上显示一个符号。</source>
        <translation>afficher un symbole sur l&apos;écran émotionnel.</translation>
    </message>
    <message>
        <source>符号ID</source>
        <translation>ID du symbole</translation>
    </message>
    <message>
        <source>自定义情感屏显示。</source>
        <translation>personnaliser l&apos;affichage de l&apos;écran émotionnel.</translation>
    </message>
    <message>
        <source>情感屏显示信息</source>
        <translation>contenu de l&apos;écran émotionnel</translation>
    </message>
    <message>
        <source>关闭情感屏显示。</source>
        <translation>éteindre l&apos;écran émotionnel.</translation>
    </message>
    <message>
        <source>在数码管上显示数据。</source>
        <translation>afficher des données sur l&apos;afficheur numérique.</translation>
    </message>
    <message>
        <source>显示数据(0~9999)</source>
        <translation>données affichées (0-9999)</translation>
    </message>
    <message>
        <source>以比分模式在数码管上显示数据。</source>
        <translation>afficher des données sur l&apos;afficheur numérique en mode score.</translation>
    </message>
    <message>
        <source>比分1(0~99)</source>
        <translation>score 1 (0-99)</translation>
    </message>
    <message>
        <source>比分2(0~99)</source>
        <translation>score 2 (0-99)</translation>
    </message>
    <message>
        <source>关闭数码管。</source>
        <translation>éteindre l&apos;afficheur numérique.</translation>
    </message>
    <message>
        <source>以语音形式读出数据。</source>
        <translation>lire des données à voix haute.</translation>
    </message>
    <message>
        <source>待读数据</source>
        <translation>données à lire</translation>
    </message>
    <message>
        <source>设置LED灯RGB颜色。</source>
        <translation>régler la couleur RVB de la LED.</translation>
    </message>
    <message>
        <source>设置LED灯颜色。</source>
        <translation>régler la couleur de la LED.</translation>
    </message>
    <message>
        <source>颜色ID</source>
        <translation>ID de couleur</translation>
    </message>
    <message>
        <source>关闭LED灯。</source>
        <translation>éteindre la LED.</translation>
    </message>
    <message>
        <source>录音。</source>
        <translation>enregistreur.</translation>
    </message>
    <message>
        <source>传感器端口(P1~P12)</source>
        <translation>port du capteur (P1~P12)</translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation>lire l&apos;enregistrement</translation>
    </message>
    <message>
        <source>在数码管上显示数据</source>
        <translation>afficher des données sur l&apos;afficheur numérique</translation>
    </message>
    <message>
        <source>待显示数据</source>
        <translation>données à afficher</translation>
    </message>
    <message>
        <source>关闭数码管</source>
        <translation>éteindre l&apos;afficheur numérique</translation>
    </message>
    <message>
        <source>在屏幕上显示数据</source>
        <translation>afficher des données à l&apos;écran</translation>
    </message>
    <message>
        <source>关闭屏幕</source>
        <translation>éteindre l&apos;écran</translation>
    </message>
    <message>
        <source>设置主控灯光。</source>
        <translation>Régler la lumière du contrôleur.</translation>
    </message>
    <message>
        <source>灯光颜色ID</source>
        <translation>ID de couleur de la lumière</translation>
    </message>
    <message>
        <source>设置超声传感器灯光。</source>
        <translation>Régler la lumière du capteur à ultrasons.</translation>
    </message>
    <message>
        <source>状态(switch_on/switch_off)</source>
        <translation>État (switch_on/switch_off)</translation>
    </message>
    <message>
        <source>设置情感屏显示表情</source>
        <translation>Afficher une expression sur l&apos;écran émotionnel</translation>
    </message>
    <message>
        <source>关闭情感屏表情</source>
        <translation>Éteindre l&apos;expression de l&apos;écran émotionnel</translation>
    </message>
    <message>
        <source>设置情感屏 符号</source>
        <translation>Afficher un symbole sur l&apos;écran émotionnel</translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation>Régler l&apos;afficheur numérique</translation>
    </message>
    <message>
        <source>显示值</source>
        <translation>Valeur affichée</translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation>effacer l&apos;afficheur numérique</translation>
    </message>
    <message>
        <source>设置LED灯RBG颜色</source>
        <translation>Régler la couleur RVB de la LED</translation>
    </message>
    <message>
        <source>设置LED灯颜色</source>
        <translation>Régler la couleur de la LED</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation>éteindre la LED</translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation>Régler la LED intégrée</translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation>numéro de la perle lumineuse</translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation>Régler le ruban LED</translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation>Régler le buzzer</translation>
    </message>
    <message>
        <source>音高</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>设置音符。</source>
        <translation>jouer des notes.</translation>
    </message>
    <message>
        <source>显示字符串。</source>
        <translation>afficher un texte.</translation>
    </message>
    <message>
        <source>(黑线/白线)</source>
        <translation>(ligne noire/ligne blanche)</translation>
    </message>
    <message>
        <source>通道(1~5)</source>
        <translation>canal (1~5)</translation>
    </message>
    <message>
        <source>获取触碰开关是否按下。</source>
        <translation>vérifier si le bouton tactile est pressé.</translation>
    </message>
    <message>
        <source>判断红外是否检测到障碍物。</source>
        <translation>vérifier si le capteur infrarouge détecte un obstacle.</translation>
    </message>
    <message>
        <source>获取红外探测到的距离。</source>
        <translation>obtenir la distance mesurée par le capteur infrarouge.</translation>
    </message>
    <message>
        <source>判断单灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>déterminer si le capteur de gris simple détecte une ligne (ligne noire/ligne blanche).</translation>
    </message>
    <message>
        <source>获取单灰度数值。</source>
        <translation>obtenir la valeur du capteur de gris simple.</translation>
    </message>
    <message>
        <source>判断集成灰度是否检测到线段(黑线/白线)。</source>
        <translation>déterminer si le capteur de gris intégré détecte une ligne (ligne noire/ligne blanche).</translation>
    </message>
    <message>
        <source>获取集成灰度数值。</source>
        <translation>obtenir la valeur du capteur de gris intégré.</translation>
    </message>
    <message>
        <source>获取超声探测到的距离(单位cm)。</source>
        <translation>obtenir la distance (en cm) mesurée par le capteur à ultrasons.</translation>
    </message>
    <message>
        <source>获取环境光数值。</source>
        <translation>obtenir la luminosité ambiante.</translation>
    </message>
    <message>
        <source>获取温度值。</source>
        <translation>obtenir la température.</translation>
    </message>
    <message>
        <source>获取湿度值。</source>
        <translation>obtenir l&apos;humidité.</translation>
    </message>
    <message>
        <source>获取火焰传感器值。</source>
        <translation>obtenir la valeur du capteur de flamme.</translation>
    </message>
    <message>
        <source>获取音量。</source>
        <translation>obtenir le volume sonore.</translation>
    </message>
    <message>
        <source>检测是否有磁场。</source>
        <translation>détecter la présence d&apos;un champ magnétique.</translation>
    </message>
    <message>
        <source>检测是否按下按键。</source>
        <translation>vérifier si le bouton est pressé.</translation>
    </message>
    <message>
        <source>按键ID</source>
        <translation>ID du bouton</translation>
    </message>
    <message>
        <source>获取电机编码器值</source>
        <translation>obtenir la valeur de l&apos;encodeur du moteur</translation>
    </message>
    <message>
        <source>重置电机编码器</source>
        <translation>réinitialiser l&apos;encodeur du moteur</translation>
    </message>
    <message>
        <source>获取定时器值</source>
        <translation>obtenir la valeur du minuteur</translation>
    </message>
    <message>
        <source>重置定时器</source>
        <translation>réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>获取遥控器按键。</source>
        <translation>Obtenir les touches de la télécommande.</translation>
    </message>
    <message>
        <source>获取颜色传感器值。</source>
        <translation>Obtenir la valeur du capteur de couleur.</translation>
    </message>
    <message>
        <source>检测是否识别到指定颜色。</source>
        <translation>Détecter si la couleur indiquée est reconnue.</translation>
    </message>
    <message>
        <source>颜色值</source>
        <translation>valeur de couleur</translation>
    </message>
    <message>
        <source>超声是否探测到障碍物。</source>
        <translation>Le capteur à ultrasons détecte-t-il un obstacle ?</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>判断集成灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>Déterminer si le capteur de gris intégré détecte une ligne (ligne noire / ligne blanche).</translation>
    </message>
    <message>
        <source>超声探测到障碍物。</source>
        <translation>le capteur à ultrasons détecte un obstacle.</translation>
    </message>
    <message>
        <source>获取模拟值输入</source>
        <translation>obtenir l&apos;entrée analogique</translation>
    </message>
    <message>
        <source>激光检测距离</source>
        <translation>Distance mesurée par le laser</translation>
    </message>
    <message>
        <source>陀螺仪获取姿态角度</source>
        <translation>Angle d&apos;attitude du gyroscope</translation>
    </message>
    <message>
        <source>轴向</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>单灰度传感器是否检测到线段</source>
        <translation>Le capteur de gris simple détecte-t-il une ligne</translation>
    </message>
    <message>
        <source>获取单灰度数值</source>
        <translation>Obtenir la valeur de gris simple</translation>
    </message>
    <message>
        <source>获取集成灰度数值</source>
        <translation>Obtenir la valeur de gris intégrée</translation>
    </message>
    <message>
        <source>获取火焰传感器值</source>
        <translation>Obtenir la valeur du capteur de flamme</translation>
    </message>
    <message>
        <source>获取温度传感器值</source>
        <translation>Obtenir la valeur du capteur de température</translation>
    </message>
    <message>
        <source>获取湿度传感器值</source>
        <translation>Obtenir la valeur du capteur d&apos;humidité</translation>
    </message>
    <message>
        <source>获取音量检测值</source>
        <translation>Obtenir le volume mesuré</translation>
    </message>
    <message>
        <source>获取环境光检测值</source>
        <translation>Obtenir la luminosité ambiante mesurée</translation>
    </message>
    <message>
        <source>获取探测值</source>
        <translation>Obtenir la valeur mesurée</translation>
    </message>
    <message>
        <source>获取气体传感器值</source>
        <translation>Obtenir la valeur du capteur de gaz</translation>
    </message>
    <message>
        <source>获取红外传感器值</source>
        <translation>Obtenir la valeur du capteur infrarouge</translation>
    </message>
    <message>
        <source>获取红外接收器值</source>
        <translation>Obtenir la valeur du récepteur infrarouge</translation>
    </message>
    <message>
        <source>获取人体红外传感器值</source>
        <translation>Obtenir la valeur du capteur de présence infrarouge</translation>
    </message>
    <message>
        <source>获取电位器值</source>
        <translation>Obtenir la valeur du potentiomètre</translation>
    </message>
    <message>
        <source>获取蓝牙接收器值</source>
        <translation>Obtenir la valeur du récepteur Bluetooth</translation>
    </message>
    <message>
        <source>获取蓝牙手柄按键值</source>
        <translation>Obtenir la touche de la manette Bluetooth</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>获取遥杆传感器值</source>
        <translation>Obtenir la valeur du joystick</translation>
    </message>
    <message>
        <source>轴(X轴/Y轴)</source>
        <translation>Axe (axe X / axe Y)</translation>
    </message>
    <message>
        <source>检测触碰开关是否按下</source>
        <translation>Vérifier si le bouton tactile est pressé</translation>
    </message>
    <message>
        <source>检测按键开关是否按下</source>
        <translation>Vérifier si l&apos;interrupteur à touche est pressé</translation>
    </message>
    <message>
        <source>获取陀螺仪传感器值</source>
        <translation>Obtenir la valeur du gyroscope</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>检测限位开关是否按下</source>
        <translation>Vérifier si l&apos;interrupteur de fin de course est pressé</translation>
    </message>
    <message>
        <source>获取水温仪传感器值</source>
        <translation>Obtenir la valeur du thermomètre à eau</translation>
    </message>
    <message>
        <source>获取模拟输入值</source>
        <translation>Obtenir la valeur de l&apos;entrée analogique</translation>
    </message>
    <message>
        <source>获取颜色传感器值</source>
        <translation>obtenir la valeur du capteur de couleur</translation>
    </message>
    <message>
        <source>颜色传感器检测是否识别到某颜色</source>
        <translation>le capteur de couleur détecte-t-il une couleur donnée</translation>
    </message>
    <message>
        <source>颜色值(0~8)</source>
        <translation>valeur de couleur (0~8)</translation>
    </message>
    <message>
        <source>获取图像传感器值</source>
        <translation>obtenir la valeur du capteur d&apos;image</translation>
    </message>
    <message>
        <source>巡线动力(0~100)</source>
        <translation>puissance de suivi (0-100)</translation>
    </message>
    <message>
        <source>左电机动力(-100~100)</source>
        <translation>puissance du moteur gauche (-100~100)</translation>
    </message>
    <message>
        <source>右电机动力(-100~100)</source>
        <translation>puissance du moteur droit (-100~100)</translation>
    </message>
    <message>
        <source>单灰度传感器端口</source>
        <translation>port du capteur de gris simple</translation>
    </message>
    <message>
        <source>以一定动力一直巡线。</source>
        <translation>suivre la ligne à une puissance donnée.</translation>
    </message>
    <message>
        <source>以一定动力巡线通过某一类型的路口,通过路口后继续前进一段时间后停止。</source>
        <translation>franchir un type de carrefour à une puissance donnée, puis continuer un moment avant de s&apos;arrêter.</translation>
    </message>
    <message>
        <source>路口类型ID</source>
        <translation>ID du type de carrefour</translation>
    </message>
    <message>
        <source>冲出路口后运行时间(0~60s)</source>
        <translation>durée après le carrefour (0-60s)</translation>
    </message>
    <message>
        <source>以一定动力巡线一定时间后停止。</source>
        <translation>suivre la ligne à une puissance donnée et s&apos;arrêter après un certain temps.</translation>
    </message>
    <message>
        <source>时间(0~60s)</source>
        <translation>temps (0-60s)</translation>
    </message>
    <message>
        <source>小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>la voiture tourne dans une direction à une puissance donnée jusqu&apos;à ce que le capteur de gris détecte la ligne noire, puis s&apos;arrête.</translation>
    </message>
    <message>
        <source>转弯类型</source>
        <translation>type de virage</translation>
    </message>
    <message>
        <source>以时间来控制电机运转使小车产生位移。</source>
        <translation>faire tourner les moteurs pendant un temps donné pour déplacer la voiture.</translation>
    </message>
    <message>
        <source>运行时间(0~60s)</source>
        <translation>durée (0-60s)</translation>
    </message>
    <message>
        <source>以传感器来控制电机运转使小车产生位移。</source>
        <translation>faire tourner les moteurs selon un capteur pour déplacer la voiture.</translation>
    </message>
    <message>
        <source>巡线初始化 集成灰度。</source>
        <translation>initialisation du suivi : gris intégré.</translation>
    </message>
    <message>
        <source>左电机端口(A/B/C/D)</source>
        <translation>port du moteur gauche (A/B/C/D)</translation>
    </message>
    <message>
        <source>右电机端口(A/B/C/D)</source>
        <translation>port du moteur droit (A/B/C/D)</translation>
    </message>
    <message>
        <source>巡线初始化 单灰度。</source>
        <translation>initialisation du suivi : gris simple.</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 集成灰度。</source>
        <translation>initialisation du suivi : roues omnidirectionnelles, gris intégré.</translation>
    </message>
    <message>
        <source>电机C动力(-100~100)</source>
        <translation>puissance du moteur C (-100~100)</translation>
    </message>
    <message>
        <source>电机D动力(-100~100)</source>
        <translation>puissance du moteur D (-100~100)</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 单灰度。</source>
        <translation>initialisation du suivi : roues omnidirectionnelles, gris simple.</translation>
    </message>
    <message>
        <source>标定场地上的黑线和白底</source>
        <translation>calibrer la ligne noire et le fond blanc du terrain</translation>
    </message>
    <message>
        <source>以角度来控制电机运转使小车产生位移。</source>
        <translation>faire tourner les moteurs d&apos;un angle donné pour déplacer la voiture.</translation>
    </message>
    <message>
        <source>运行角度</source>
        <translation>angle de rotation</translation>
    </message>
    <message>
        <source>比较传感器端口</source>
        <translation>port du capteur comparé</translation>
    </message>
    <message>
        <source>比较方式</source>
        <translation>mode de comparaison</translation>
    </message>
    <message>
        <source>比较数值</source>
        <translation>valeur de comparaison</translation>
    </message>
    <message>
        <source>程序执行到此模块时进入循环，直到按下控制器“ENTER”键，程序跳出循环，继续向后执行。</source>
        <translation>Le programme boucle sur ce module jusqu&apos;à l&apos;appui sur la touche &quot;ENTER&quot; du contrôleur, puis sort de la boucle et continue.</translation>
    </message>
    <message>
        <source>以一定动力巡线通过路口,通过路口后继续前进一段时间后停止。</source>
        <translation>Suivre la ligne à une puissance donnée à travers le carrefour, puis avancer un moment avant de s&apos;arrêter.</translation>
    </message>
    <message>
        <source>小车左转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>La voiture tourne à gauche jusqu&apos;à ce que le capteur de gris détecte la ligne noire, puis s&apos;arrête.</translation>
    </message>
    <message>
        <source>小车右转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>La voiture tourne à droite jusqu&apos;à ce que le capteur de gris détecte la ligne noire, puis s&apos;arrête.</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定时间。</source>
        <translation>Les deux roues tournent chacune à une puissance donnée pendant un temps indiqué.</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定角度。</source>
        <translation>Les deux roues tournent chacune à une puissance donnée d&apos;un angle indiqué.</translation>
    </message>
    <message>
        <source>线路灰度值(0~100)</source>
        <translation>Valeur de gris de la ligne (0~100)</translation>
    </message>
    <message>
        <source>背景灰度值(0~100)</source>
        <translation>valeur de gris du fond (0~100)</translation>
    </message>
    <message>
        <source>巡线初始化</source>
        <translation>Initialisation du suivi de ligne</translation>
    </message>
    <message>
        <source>线路灰度</source>
        <translation>gris de la ligne</translation>
    </message>
    <message>
        <source>背景灰度</source>
        <translation>gris du fond</translation>
    </message>
    <message>
        <source>巡线前进</source>
        <translation>avancer en suivant la ligne</translation>
    </message>
    <message>
        <source>生成一个随机数</source>
        <translation>générer un nombre aléatoire</translation>
    </message>
    <message>
        <source>取余数</source>
        <translation>modulo</translation>
    </message>
    <message>
        <source>对一个数四舍五入</source>
        <translation>arrondir un nombre</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>valeur absolue</translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation>arrondi inférieur</translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation>arrondi supérieur</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>三角函数sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>三角函数cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>三角函数tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>三角函数acos</source>
        <translation>acos</translation>
    </message>
    <message>
        <source>三角函数atan</source>
        <translation>atan</translation>
    </message>
    <message>
        <source>对数函数ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>对数函数log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>指数函数exp</source>
        <translation>exp</translation>
    </message>
    <message>
        <source>指数函数pow10</source>
        <translation>pow10</translation>
    </message>
    <message>
        <source>延时时间(1~10)</source>
        <translation>Délai (1~10)</translation>
    </message>
    <message>
        <source>获取AI识别到的图像。</source>
        <translation>obtenir l&apos;image reconnue par l&apos;IA.</translation>
    </message>
    <message>
        <source>传感器端口(P1~P4)</source>
        <translation>Port du capteur (P1~P4)</translation>
    </message>
    <message>
        <source>获取AI识别到的语音</source>
        <translation>obtenir la voix reconnue par l&apos;IA.</translation>
    </message>
    <message>
        <source>人脸注册开始</source>
        <translation>Début de l&apos;enregistrement du visage</translation>
    </message>
    <message>
        <source>人脸ID(1~255)</source>
        <translation>ID du visage (1~255)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>Début de la reconnaissance faciale</translation>
    </message>
    <message>
        <source>获取人脸识别结果</source>
        <translation>Obtenir le résultat de la reconnaissance faciale</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>Début de la reconnaissance des gestes</translation>
    </message>
    <message>
        <source>获取手势识别结果</source>
        <translation>Obtenir le résultat de la reconnaissance des gestes</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>Début de la reconnaissance des expressions</translation>
    </message>
    <message>
        <source>获取表情识别结果</source>
        <translation>Obtenir le résultat de la reconnaissance des expressions</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>地址(0~99)</source>
        <translation>adresse (0~99)</translation>
    </message>
    <message>
        <source>检测对应端口上传感器的值(0/1)。</source>
        <translation>lire la valeur du capteur sur le port correspondant (0/1).</translation>
    </message>
    <message>
        <source>控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代。</source>
        <translation>allume ou éteint les actionneurs numériques correspondants (choix multiple). Tout actionneur tout-ou-rien peut être remplacé par ce module.</translation>
    </message>
    <message>
        <source>输出数据</source>
        <translation>données de sortie</translation>
    </message>
    <message>
        <source>以模拟值的形式获取传感器值。</source>
        <translation>obtenir la valeur du capteur sous forme analogique.</translation>
    </message>
    <message>
        <source>读取控制器中EEPROM的某一地址（0~99）的数值并赋值给EEPROM变量。</source>
        <translation>Lire la valeur d&apos;une adresse (0-99) de l&apos;EEPROM du contrôleur et l&apos;affecter à la variable EEPROM.</translation>
    </message>
    <message>
        <source>将需要的参数或者引用的变量写入控制器EEPROM里的某一个地址下（0~99）。</source>
        <translation>écrire les paramètres ou variables voulus à une adresse (0-99) de l&apos;EEPROM du contrôleur.</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>与机器人的连接已断开，程序已停止</source>
        <translation>La liaison avec le robot est perdue ; le programme s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>动作数据超出控制器的容量，下载时以下内容会被截去：</source>
        <translation>Les actions dépassent la capacité du contrôleur ; le téléchargement omet :</translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation>Veuillez activer le Bluetooth</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation>Le contrôleur exécute un programme utilisateur, veuillez d&apos;abord le réinitialiser</translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation>ou il est éteint</translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation>Un bloc de paramètre est mal placé, veuillez modifier ou supprimer le bloc fautif</translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation>Un bloc d&apos;interruption de boucle est hors d&apos;une boucle, veuillez modifier ou supprimer le bloc fautif</translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation>Le contrôleur est en mode mise à jour, une mise à jour du micrologiciel est nécessaire</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>连接机器人</source>
        <translation>Connexion au robot</translation>
    </message>
    <message>
        <source>机器人的IP地址：</source>
        <translation>Adresse IP du robot :</translation>
    </message>
    <message>
        <source>%1 没有机器人应答。请检查机器人的地址，并确认机器人已开机、与电脑在同一网络中。</source>
        <translation>Aucun robot n&apos;a répondu à %1. Vérifiez l&apos;adresse du robot, qu&apos;il est allumé et sur le même réseau que cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 没有控制器应答。请确认控制器已开机并用 USB 线连接，或选择另一个串口。</source>
        <translation>Aucun contrôleur n&apos;a répondu sur %1. Vérifiez qu&apos;il est allumé et relié par son câble USB, ou choisissez un autre port.</translation>
    </message>
</context>
<context>
    <name>TQToolBar</name>
    <message>
        <source>串口</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>打开 Nerivo</source>
        <translation>Ouvrir Nerivo</translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation>Choisir le contrôleur</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>Module de vision IA</translation>
    </message>
    <message>
        <source>升级</source>
        <translation> : mise à jour</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>Un nouveau micrologiciel du contrôleur est disponible, veuillez mettre à jour</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>未找到 Nerivo 程序：%1</source>
        <translation>Programme Nerivo introuvable : %1</translation>
    </message>
    <message>
        <source>“%1”功能暂未提供。</source>
        <translation>« %1 » n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>调试器</source>
        <translation>Débogueur</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ControllerSelector</name>
    <message>
        <source>选择控制器</source>
        <translation>Choisir le contrôleur</translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation>Après un changement de contrôleur, le logiciel doit redémarrer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ControllerSwitch</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation>Le contrôleur a été changé. Redémarrer le logiciel maintenant ?</translation>
    </message>
    <message>
        <source>这个项目是为 %1 制作的，当前的控制器是 %2。是否切换到 %1？软件将重启并打开这个项目。</source>
        <translation>Ce projet a été fait pour %1 ; le contrôleur actuel est %2. Passer à %1 ? Le logiciel redémarre et ouvre le projet.</translation>
    </message>
</context>
<context>
    <name>MissingBlocks</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 没有这个项目中的下列积木。切换后，含有它们的程序无法编译下载。</source>
        <translation>%1 n&apos;a pas ces blocs du projet. Après le changement, un programme qui les contient ne peut être ni compilé ni téléchargé.</translation>
    </message>
    <message>
        <source>仍然切换</source>
        <translation>Changer quand même</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>%1 没有下列积木，程序无法编译。请删除它们，或换成这个控制器的积木：</source>
        <translation>%1 n&apos;a pas ces blocs : le programme ne peut pas être compilé. Supprimez-les, ou remplacez-les par des blocs de ce contrôleur :</translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>选择串口</source>
        <translation>Choisir le port série</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>Échec de l&apos;ouverture du port série</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Veuillez brancher l&apos;appareil</translation>
    </message>
    <message>
        <source>不是USB设备</source>
        <translation>pas un périphérique USB</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>资源错误</source>
        <translation>erreur de ressources</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Ressources</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
    <message>
        <source>[只读]</source>
        <translation>[lecture seule]</translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation>Cette version du logiciel ne peut pas ouvrir les fichiers d&apos;une version plus récente, veuillez mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>该文件不是专业版</source>
        <translation>Ce fichier n&apos;est pas de l&apos;édition professionnelle</translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>Le type de contrôleur du fichier diffère de celui du logiciel, veuillez changer le contrôleur actuel</translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation>Échec du chargement du fichier</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>Échec de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>JSON 格式错误(第 %1 字节): %2</source>
        <translation>Erreur JSON à l&apos;octet %1 : %2</translation>
    </message>
    <message>
        <source>不是项目文件的压缩包</source>
        <translation>ce n&apos;est pas une archive de projet</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>文件没有完整写入</source>
        <translation>le fichier n&apos;a pas été écrit entièrement</translation>
    </message>
    <message>
        <source>一个脚本中上下相接的积木超过 %1 个</source>
        <translation>un script a plus de %1 blocs emboîtés les uns sous les autres</translation>
    </message>
    <message>
        <source>一个函数的参数超过 %1 个</source>
        <translation>une fonction a plus de %1 entrées</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来长于一个脚本所能容纳的 %1 个上下相接的积木</source>
        <translation>Impossible de l&apos;emboîter ici : ensemble, les deux piles dépassent les %1 blocs les uns sous les autres qu&apos;un script peut contenir</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来嵌套太深，保存后的文件将无法再打开</source>
        <translation>Impossible de l&apos;emboîter ici : ensemble, les deux piles s&apos;imbriquent trop profondément pour qu&apos;un fichier enregistré s&apos;ouvre de nouveau</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>文件名太长，请改短后再保存</source>
        <translation>Le nom du fichier est trop long : raccourcissez-le et enregistrez à nouveau</translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation>Nom de la variable :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>Nouvelle variable</translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation>Renommer la variable</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation>Le nom de la variable ne peut pas être vide</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Ne doit pas contenir d&apos;espaces</translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation>Ce nom de variable existe déjà, veuillez en saisir un autre</translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation>Créer un bloc</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>Nouvelle variable</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation>Au plus %1 tâches parallèles peuvent être créées</translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation>Cet événement peut être créé au plus %1 fois</translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>新建函数</source>
        <translation>Nouvelle fonction</translation>
    </message>
    <message>
        <source>编辑函数</source>
        <translation>Modifier la fonction</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>Ajouter une entrée numérique</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>Ajouter une entrée booléenne</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>文本不能以%开头</source>
        <translation>Le texte ne peut pas commencer par %</translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation>Ce nom de fonction existe déjà et ne peut pas être défini deux fois</translation>
    </message>
    <message>
        <source>一个函数最多可以有 %1 个参数</source>
        <translation>Une fonction peut avoir au plus %1 entrées</translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation>Échec de la copie des blocs</translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation>Échec de la copie des blocs, version incompatible</translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation>Échec de la copie des blocs, l&apos;appareil ne les prend pas en charge</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>Choix de la couleur</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>Éditeur de l&apos;écran d&apos;émotions</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NotificationWidget</name>
    <message>
        <source>确定</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>actions::ActionWriter</name>
    <message>
        <source>动作 %1（%2）</source>
        <translation>Mouvement %1 (%2)</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机编号 %3 不在 1 … 20 之内，已略去</source>
        <translation>%1, étape %2 : le numéro de servomoteur %3 n&apos;est pas entre 1 et 20 et a été ignoré</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机 %3 的角度 %4° 超出 −150° … 150°，已按 %5° 写入</source>
        <translation>%1, étape %2 : l&apos;angle %4° du servomoteur %3 dépasse −150° … 150° et a été écrit comme %5°</translation>
    </message>
    <message>
        <source>%1 第 %2 步：时间 %3 ms 超出 0 … 655350 ms，已按 %4 ms 写入</source>
        <translation>%1, étape %2 : la durée %3 ms dépasse 0 … 655350 ms et a été écrite comme %4 ms</translation>
    </message>
    <message>
        <source>%1：下一个动作 %2 不在 1 … %3 之内，已改为停止</source>
        <translation>%1 : le mouvement suivant %2 n&apos;est pas entre 1 et %3 et a été remplacé par l&apos;arrêt</translation>
    </message>
    <message>
        <source>%1：退出动作 %2 不在 1 … %3 之内，已改为 0</source>
        <translation>%1 : le mouvement de sortie %2 n&apos;est pas entre 1 et %3 et a été remplacé par 0</translation>
    </message>
    <message>
        <source>%1：重复次数 %2 超出 0 … 255，已按 %3 写入</source>
        <translation>%1 : le nombre de répétitions %2 dépasse 0 … 255 et a été écrit comme %3</translation>
    </message>
    <message>
        <source>%1：速度 %2 超出 0 … 65535，已按 %3 写入</source>
        <translation>%1 : la vitesse %2 dépasse 0 … 65535 et a été écrite comme %3</translation>
    </message>
    <message>
        <source>%1 超出 128 页，未写入</source>
        <translation>%1 dépasse les 128 pages et a été omis</translation>
    </message>
    <message>
        <source>%1 第 %2 至 %3 步没有空闲页，未写入</source>
        <translation>%1, étapes %2 à %3 : plus de page libre, non écrites</translation>
    </message>
</context>
<context>
    <name>AppDownloader</name>
    <message>
        <source>网络错误</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Erreur d&apos;analyse des données</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>Erreur d&apos;opération sur le fichier</translation>
    </message>
    <message>
        <source>文件校验错误</source>
        <translation>Erreur de vérification du fichier</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>提示</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>控制器固件有更新,请更新至新的版本</source>
        <translation>Un nouveau micrologiciel du contrôleur est disponible, veuillez le mettre à jour</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>检测新版本失败：%1</source>
        <translation>La recherche d&apos;une nouvelle version a échoué : %1</translation>
    </message>
    <message>
        <source>检测新版本超时，%1 分钟后重试。</source>
        <translation>La recherche d&apos;une nouvelle version a expiré ; nouvel essai dans %1 minutes.</translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>刷新固件期间请不要关闭APP和控制器</source>
        <translation>Ne fermez pas l&apos;application ni le contrôleur pendant la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>固件版本检测失败,网络错误</source>
        <translation>Échec de la détection de la version du micrologiciel, erreur réseau</translation>
    </message>
    <message>
        <source>固件检测完成,</source>
        <translation>Vérification du micrologiciel terminée,</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>C&apos;est déjà la dernière version</translation>
    </message>
    <message>
        <source>固件错误</source>
        <translation>Erreur du micrologiciel</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>Veuillez connecter le robot en Bluetooth</translation>
    </message>
    <message>
        <source>读取设备信息失败,请重新连接机器人</source>
        <translation>Échec de la lecture des informations de l&apos;appareil. Veuillez reconnecter le robot</translation>
    </message>
    <message>
        <source>固件丢失</source>
        <translation>Micrologiciel manquant</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>Échec de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>固件升级完成,需要重新手动连接蓝牙</source>
        <translation>Mise à jour du micrologiciel terminée, reconnectez le Bluetooth manuellement</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>人脸识别</source>
        <translation>reconnaissance faciale</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>reconnaissance par apprentissage</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>reconnaissance de cartes</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>Suivi de voie et de ligne</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>Module de vision IA</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>：%1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>本程序没有附带“%1”的固件包。</source>
        <translation>Ce programme n&apos;inclut aucun paquet de micrologiciel pour « %1 ».</translation>
    </message>
    <message>
        <source>请选择一个串口</source>
        <translation>Veuillez choisir un port série</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>Le type de contrôleur ne correspond pas au fichier. Veuillez changer le type de contrôleur actuel du logiciel</translation>
    </message>
</context>
<context>
    <name>device::buildDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Échec du téléchargement !</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Téléchargement réussi !</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation>Mise à jour du micrologiciel réussie !</translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation>Le format du micrologiciel est incorrect ou il est endommagé.</translation>
    </message>
    <message>
        <source>本程序没有附带 %1 控制器的固件。</source>
        <translation>Ce programme n&apos;inclut aucun micrologiciel pour le contrôleur %1.</translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation>Déjà à jour, aucune mise à jour nécessaire.</translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation>Début du téléchargement...</translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation>Début du téléchargement du micrologiciel...</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation>Micrologiciel actuel </translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation>ou arrêtez le programme utilisateur</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Veuillez brancher l&apos;appareil</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation>Type de contrôleur différent, veuillez choisir le contrôleur :</translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation>Type de contrôleur erroné, veuillez choisir le bon contrôleur</translation>
    </message>
    <message>
        <source>KP 758 控制器,不支持程序下载和固件升级功能.</source>
        <translation>Contrôleur KP 758 : ni téléchargement de programme ni mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation>Aucun contrôleur détecté. Vérifiez qu&apos;il est relié à l&apos;ordinateur par un câble USB et que son voyant est blanc fixe.</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑.</source>
        <translation>Aucun contrôleur détecté. Vérifiez qu&apos;il est relié à l&apos;ordinateur par un câble USB.</translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation>Type de contrôleur non détecté, veuillez mettre à jour le contrôleur !</translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation>Veuillez mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。</source>
        <translation>%1 (%2) n&apos;est pas un disque de contrôleur connu. Écrire quand même le fichier sur ce disque ? Un fichier du même nom sera remplacé.</translation>
    </message>
    <message>
        <source>未知磁盘</source>
        <translation>Disque inconnu</translation>
    </message>
    <message>
        <source>没有写入这个磁盘</source>
        <translation>Rien n&apos;a été écrit sur ce disque</translation>
    </message>
    <message>
        <source>编译没有生成程序文件</source>
        <translation>La compilation n&apos;a produit aucun fichier programme</translation>
    </message>
    <message>
        <source>无法写入程序文件：</source>
        <translation>Impossible d&apos;écrire le fichier programme : </translation>
    </message>
    <message>
        <source>无法启动 make：</source>
        <translation>Impossible de lancer make : </translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>Branchez le contrôleur avec son câble USB : le téléchargement commence quand son disque apparaît.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>Branchez le contrôleur avec son câble USB : le téléchargement commence quand son port série apparaît.</translation>
    </message>
</context>
<context>
    <name>ProgramName</name>
    <message>
        <source>程序名称只能由 1 到 %1 个字母或数字组成</source>
        <translation>Le nom du programme doit compter de 1 à %1 lettres ou chiffres</translation>
    </message>
</context>
<context>
    <name>YModemSender</name>
    <message>
        <source>打开文件失败</source>
        <translation>Échec de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>文件传输失败</source>
        <translation>Échec du transfert du fichier</translation>
    </message>
    <message>
        <source>文件传输被用户取消</source>
        <translation>Transfert du fichier annulé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>未知的异常出现</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
    <message>
        <source>设备无反馈</source>
        <translation>L&apos;appareil ne répond pas</translation>
    </message>
    <message>
        <source>设备链接超时</source>
        <translation>Délai de connexion à l&apos;appareil dépassé</translation>
    </message>
    <message>
        <source>与设备的连接中断</source>
        <translation>La liaison avec l&apos;appareil a été perdue</translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，然后再点“连接”。</source>
        <translation>Aucun robot n&apos;a répondu. Vérifiez que le contrôleur est relié à l&apos;ordinateur par son câble USB et qu&apos;il est allumé, puis cliquez de nouveau sur Connecter.</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>Retour aux blocs</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ServeGroupWidget</name>
    <message>
        <source>锁定</source>
        <translation>Verr.</translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation>Servo
ID</translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation>Robot 3D
Angle</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>Robot réel
Angle</translation>
    </message>
    <message>
        <source>舵机故障</source>
        <translation>Défaut du servo</translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>机器人姿态</source>
        <translation>Posture du robot</translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation>Activer le couple</translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation>Désactiver le couple</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation>Régler au minimum</translation>
    </message>
    <message>
        <source>归零</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>设置0</source>
        <translation>Régler à 0</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>Régler au maximum</translation>
    </message>
</context>
<context>
    <name>ServeEdit</name>
    <message>
        <source>舵机故障</source>
        <translation>Défaut du servo</translation>
    </message>
</context>
<context>
    <name>actions::HumanEditor</name>
    <message>
        <source>舵机命令</source>
        <translation>Commandes des servos</translation>
    </message>
    <message>
        <source>解决故障</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>左右交换</source>
        <translation>Inverser G/D</translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation>Paramètres de la page d&apos;étapes</translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation>Répétitions :</translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation>Vitesse d&apos;exécution :</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>无法绘制图表：%1</source>
        <translation>Le graphique ne peut pas être dessiné : %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Réglages de la batterie</translation>
    </message>
    <message>
        <source>使用锂电池</source>
        <translation>Utiliser des batteries au lithium</translation>
    </message>
    <message>
        <source>使用干电池</source>
        <translation>Utiliser des piles sèches</translation>
    </message>
    <message>
        <source>调试模式设置</source>
        <translation>Réglages du mode débogage</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>控制器语言设置</source>
        <translation>Langue du contrôleur</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>连接控制器失败,请重新连接</source>
        <translation>Échec de la connexion au contrôleur, veuillez vous reconnecter</translation>
    </message>
    <message>
        <source>电池类型不能设置</source>
        <translation>Le type de batterie ne peut pas être réglé</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Échec du réglage</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Réglage effectué</translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation>Débogueur</translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation>Contrôleur non connecté</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Échec de la connexion au contrôleur</translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation>Type de contrôleur introuvable</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation>Type de contrôleur différent, veuillez changer de contrôleur !</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>T</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation>Cliquez pour voir les autres valeurs</translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation>Choix du capteur</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation>Générer les images des blocs</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Réglages de la batterie</translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation>Fichier de danse</translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation>Télécharger le fichier</translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation>Conversion de format d&apos;image</translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation>Convertir les images en</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation>Conversion SVG</translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation>Paquet de micrologiciels</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation>Changer l&apos;ID d&apos;un servo par HID</translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation>Ancien ID :</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>Nouvel ID</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation>Retour de version du fichier (3-&gt;2)</translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation>Choisir le dossier des images</translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation>Le fichier de danse n&apos;existe pas</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>La connexion au contrôleur a échoué</translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation>Fichier de danse envoyé</translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation>L&apos;envoi du fichier de danse a échoué, reconnexion</translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation>Micrologiciels téléchargés</translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation>Fichier de projet rétabli</translation>
    </message>
    <message>
        <source>项目文件版本回退失败,无法写入 %1</source>
        <translation>Le retour de version a échoué, impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>ToolBatteryDialog</name>
    <message>
        <source>电池设置</source>
        <translation>Réglages de la batterie</translation>
    </message>
    <message>
        <source>可设置
电池类型</source>
        <translation>Type de batterie
modifiable</translation>
    </message>
    <message>
        <source>不可设置
电池类型</source>
        <translation>Type de batterie
non modifiable</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>La connexion au contrôleur a échoué</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Réglage enregistré</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Échec du réglage</translation>
    </message>
</context>
<context>
    <name>device::download::Delivery</name>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>Branchez le contrôleur avec son câble USB : le téléchargement commence quand son disque apparaît.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>Branchez le contrôleur avec son câble USB : le téléchargement commence quand son port série apparaît.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器，并确认控制器灯处于白色常亮状态。</source>
        <translation>Branchez le contrôleur avec son câble USB et vérifiez que son voyant est blanc fixe.</translation>
    </message>
    <message>
        <source>没有 USB HID 连接</source>
        <translation>Aucune liaison USB HID</translation>
    </message>
    <message>
        <source>USB HID 传输失败</source>
        <translation>Le transfert USB HID a échoué</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>Le port série ne s&apos;ouvre pas</translation>
    </message>
    <message>
        <source>编译成功，等待控制器……</source>
        <translation>Compilé, en attente du contrôleur…</translation>
    </message>
    <message>
        <source>控制器磁盘 %1 已满，还需要 %2。</source>
        <translation>Le disque du contrôleur %1 est plein : il manque %2.</translation>
    </message>
</context>
<context>
    <name>device::download::SdkBuild</name>
    <message>
        <source>make 异常退出</source>
        <translation>make s&apos;est arrêté anormalement</translation>
    </message>
    <message>
        <source>make 没有生成 %1</source>
        <translation>make n&apos;a pas écrit %1</translation>
    </message>
</context>
<context>
    <name>device::download::ImageCompose</name>
    <message>
        <source>程序太大：程序映像超过 %1 字节，放不下动作数据</source>
        <translation>Le programme est trop grand : son image dépasse %1 octets et ne laisse pas de place aux actions</translation>
    </message>
    <message>
        <source>动作数据大小不对：%1 字节</source>
        <translation>Les données d&apos;action n&apos;ont pas la bonne taille : %1 octets</translation>
    </message>
</context>
<context>
    <name>TRText</name>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="13"/>
        <source>Fabrik</source>
        <translation>Fabrik</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="14"/>
        <source>柯梵积木编程</source>
        <translation>Korvanite Tessera</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="15"/>
        <source>Korvanite Tundal</source>
        <translation>Korvanite Tundal</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="16"/>
        <source>Korvanite_Brikka</source>
        <translation>Korvanite_Brikka</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="19"/>
        <source>运动</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="20"/>
        <source>声光</source>
        <translation>Son et lumière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="21"/>
        <source>传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="22"/>
        <source>控制</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="23"/>
        <source>逻辑</source>
        <translation>Logique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="24"/>
        <source>循环</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="25"/>
        <source>自制积木</source>
        <translation>Mes blocs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="26"/>
        <source>运算</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="27"/>
        <source>数学</source>
        <translation>Maths</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="28"/>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="29"/>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="30"/>
        <location filename="../../app/core/TRTextTable.cpp" line="294"/>
        <source>巡线</source>
        <translation>Suivi de ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="31"/>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="32"/>
        <source>串行</source>
        <translation>Série</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="33"/>
        <source>事件</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="34"/>
        <source>C代码</source>
        <translation>Code C</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="37"/>
        <source>定义</source>
        <translation>définir</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="38"/>
        <source>否则</source>
        <translation>sinon</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="39"/>
        <location filename="../../app/core/TRTextTable.cpp" line="41"/>
        <location filename="../../app/core/TRTextTable.cpp" line="692"/>
        <source>电机</source>
        <translation>moteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="40"/>
        <location filename="../../app/core/TRTextTable.cpp" line="226"/>
        <location filename="../../app/core/TRTextTable.cpp" line="229"/>
        <source>速度</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="42"/>
        <source>时间</source>
        <translation>durée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="43"/>
        <source>距离</source>
        <translation>distance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="44"/>
        <source>电机反转</source>
        <translation>inverser le moteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="45"/>
        <source>角度</source>
        <translation>angle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="46"/>
        <location filename="../../app/core/TRTextTable.cpp" line="178"/>
        <location filename="../../app/core/TRTextTable.cpp" line="400"/>
        <source>方向</source>
        <translation>direction</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="47"/>
        <source>转动</source>
        <translation>tourner de</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="48"/>
        <source>运行</source>
        <translation>pendant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="49"/>
        <location filename="../../app/core/TRTextTable.cpp" line="179"/>
        <source>度</source>
        <translation>degrés</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="50"/>
        <source>圈</source>
        <translation>tours</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="51"/>
        <source>编码器值</source>
        <translation>valeur de l&apos;encodeur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="52"/>
        <source>停止电机</source>
        <translation>arrêter le moteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="53"/>
        <source>移动</source>
        <translation>déplacer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="54"/>
        <source>停止移动</source>
        <translation>arrêter le déplacement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="55"/>
        <location filename="../../app/core/TRTextTable.cpp" line="427"/>
        <location filename="../../app/core/TRTextTable.cpp" line="662"/>
        <source>前进</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="56"/>
        <location filename="../../app/core/TRTextTable.cpp" line="429"/>
        <location filename="../../app/core/TRTextTable.cpp" line="663"/>
        <source>后退</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="57"/>
        <location filename="../../app/core/TRTextTable.cpp" line="227"/>
        <location filename="../../app/core/TRTextTable.cpp" line="409"/>
        <location filename="../../app/core/TRTextTable.cpp" line="432"/>
        <location filename="../../app/core/TRTextTable.cpp" line="664"/>
        <source>左转</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="58"/>
        <location filename="../../app/core/TRTextTable.cpp" line="228"/>
        <location filename="../../app/core/TRTextTable.cpp" line="406"/>
        <location filename="../../app/core/TRTextTable.cpp" line="428"/>
        <location filename="../../app/core/TRTextTable.cpp" line="665"/>
        <source>右转</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="59"/>
        <source>播放动作页</source>
        <translation>jouer la page d&apos;action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="60"/>
        <source>等待动作页结束</source>
        <translation>attendre la fin de la page d&apos;action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="61"/>
        <source>停止动作页</source>
        <translation>arrêter la page d&apos;action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="62"/>
        <source>显示</source>
        <translation>afficher</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="63"/>
        <source>指示灯 端口</source>
        <translation>voyant du port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="64"/>
        <source>电磁铁 端口</source>
        <translation>électroaimant du port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="65"/>
        <source>表情</source>
        <translation>expression</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="66"/>
        <source>左眼端口</source>
        <translation>port œil gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="67"/>
        <source>右眼端口</source>
        <translation>port œil droit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="68"/>
        <source>关闭表情</source>
        <translation>effacer l&apos;expression</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="69"/>
        <source>显示符号</source>
        <translation>afficher le symbole</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="70"/>
        <location filename="../../app/core/TRTextTable.cpp" line="691"/>
        <source>端口</source>
        <translation>port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="71"/>
        <source>自定义图案</source>
        <translation>motif personnalisé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="72"/>
        <source>关闭符号</source>
        <translation>effacer le symbole</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="73"/>
        <source>播报数字</source>
        <translation>dire le nombre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="74"/>
        <source>录音</source>
        <translation>enregistrer le son</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="75"/>
        <source>播放录音</source>
        <translation>lire l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="76"/>
        <location filename="../../app/core/TRTextTable.cpp" line="716"/>
        <source>舵机</source>
        <translation>servomoteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="77"/>
        <source>舵机连续旋转</source>
        <translation>rotation continue du servomoteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="78"/>
        <source>速度值</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="79"/>
        <source>角度值</source>
        <translation>angle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="80"/>
        <source>恢复舵机力矩</source>
        <translation>rétablir le couple des servomoteurs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="81"/>
        <source>读取舵机ID</source>
        <translation>lire l&apos;ID du servomoteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="82"/>
        <source>修改舵机ID</source>
        <translation>changer l&apos;ID du servomoteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="83"/>
        <source>播放声音</source>
        <translation>jouer le son</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="84"/>
        <source>数码管显示</source>
        <translation>afficheur numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="85"/>
        <source>数码管显示比分</source>
        <translation>score sur l&apos;afficheur numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="86"/>
        <source>数码管清屏</source>
        <translation>effacer l&apos;afficheur numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="87"/>
        <source>屏幕显示</source>
        <translation>afficher à l&apos;écran</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="88"/>
        <source>清屏</source>
        <translation>effacer l&apos;écran</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="89"/>
        <source>设置彩色LED</source>
        <translation>régler la LED couleur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="90"/>
        <source>环境光端口</source>
        <translation>port lumière ambiante</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="91"/>
        <source>的值</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="92"/>
        <source>单灰度</source>
        <translation>niveau de gris simple</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="93"/>
        <source>探测值</source>
        <translation>valeur détectée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="94"/>
        <source>温度传感器端口</source>
        <translation>port capteur de température</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="95"/>
        <source>的温度</source>
        <translation>température</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="96"/>
        <source>火焰传感器端口</source>
        <translation>port capteur de flamme</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="97"/>
        <source>麦克风端口</source>
        <translation>port microphone</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="98"/>
        <source>红外测距传感器端口</source>
        <translation>port capteur de distance infrarouge</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="99"/>
        <source>红外测距传感器</source>
        <translation>capteur de distance infrarouge</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="100"/>
        <source>探测距离</source>
        <translation>distance détectée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="101"/>
        <source>触碰开关</source>
        <translation>interrupteur tactile</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="102"/>
        <source>被按下</source>
        <translation>est appuyé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="103"/>
        <source>磁敏传感器端口</source>
        <translation>port capteur magnétique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="104"/>
        <source>磁敏</source>
        <translation>magnétique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="105"/>
        <source>检测到磁场</source>
        <translation>champ magnétique détecté</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="106"/>
        <source>控制器按键</source>
        <translation>bouton du contrôleur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="107"/>
        <source>定时器当前值</source>
        <translation>valeur actuelle du minuteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="108"/>
        <source>时间复位</source>
        <translation>réinitialiser le minuteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="109"/>
        <source>音量检测 端口</source>
        <translation>détection du volume du port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="110"/>
        <source>电机编码器端口</source>
        <translation>port encodeur du moteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="111"/>
        <source>重置电机编码器端口</source>
        <translation>réinitialiser l&apos;encodeur du moteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="112"/>
        <source>五路集成灰度端口</source>
        <translation>port niveau de gris intégré à 5 canaux</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="113"/>
        <source>集成灰度 </source>
        <translation>niveau de gris intégré</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="114"/>
        <source>通道</source>
        <translation>canal</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="115"/>
        <source>湿度传感器端口</source>
        <translation>port capteur d&apos;humidité</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="116"/>
        <source>超声传感器端口</source>
        <translation>port capteur à ultrasons</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="117"/>
        <source>重复执行</source>
        <translation>répéter</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="118"/>
        <source>k_repeat_forever</source>
        <translation>répéter indéfiniment</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="119"/>
        <source>当满足条件时</source>
        <translation>tant que</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="120"/>
        <source>重复执行直到</source>
        <translation>répéter jusqu&apos;à</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="121"/>
        <source>次</source>
        <translation>fois</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="122"/>
        <source>如果</source>
        <translation>si</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="123"/>
        <source>执行</source>
        <translation>faire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="124"/>
        <source>那么</source>
        <translation>alors</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="125"/>
        <source>停止重复执行</source>
        <translation>sortir de la boucle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="126"/>
        <source>等待</source>
        <translation>attendre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="127"/>
        <source>秒</source>
        <translation>secondes</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="128"/>
        <source>等待直到</source>
        <translation>attendre jusqu&apos;à</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="129"/>
        <source>如果满足</source>
        <translation>si</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="130"/>
        <source>不等于</source>
        <translation>différent de</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="131"/>
        <source>与</source>
        <translation>et</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="132"/>
        <source>或</source>
        <translation>ou</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="133"/>
        <source>不成立</source>
        <translation>non</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="134"/>
        <source>在</source>
        <translation>nombre aléatoire entre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="135"/>
        <source>和</source>
        <translation>et</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="136"/>
        <source>之间取随机数</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="137"/>
        <source>除以</source>
        <translation>modulo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="138"/>
        <source>的余数</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="139"/>
        <source>四舍五入</source>
        <translation>arrondir</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="140"/>
        <source>数字输入端口</source>
        <translation>port entrée numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="141"/>
        <source>数字输出端口</source>
        <translation>port sortie numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="142"/>
        <location filename="../../app/core/TRTextTable.cpp" line="238"/>
        <source>状态</source>
        <translation>état</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="143"/>
        <source>模拟输入端口</source>
        <translation>port entrée analogique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="144"/>
        <source>读取EEPROM数据地址</source>
        <translation>lire l&apos;adresse de données EEPROM</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="145"/>
        <source>写入EEPROM数据地址</source>
        <translation>écrire à l&apos;adresse de données EEPROM</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="146"/>
        <source>写入数据</source>
        <translation>écrire les données</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="147"/>
        <source>注释</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="148"/>
        <source>图像识别</source>
        <translation>reconnaissance d&apos;image</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="149"/>
        <source>识别</source>
        <translation>reconnaissance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="150"/>
        <source>为图像</source>
        <translation>est</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="151"/>
        <source>语音识别</source>
        <translation>reconnaissance vocale</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="152"/>
        <source>为语音</source>
        <translation>est</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="153"/>
        <source>初始化</source>
        <translation>initialiser</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="154"/>
        <source>左电机</source>
        <translation>moteur gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="155"/>
        <source>右电机</source>
        <translation>moteur droit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="156"/>
        <source>地面灰度</source>
        <translation>niveau de gris au sol</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="157"/>
        <source>单灰度端口</source>
        <translation>port niveau de gris simple</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="158"/>
        <source>集成灰度端口</source>
        <translation>port niveau de gris intégré</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="159"/>
        <source>黑白检测</source>
        <translation>détection noir et blanc</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="160"/>
        <source>巡线 速度</source>
        <translation>vitesse de suivi de ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="161"/>
        <source>巡线路口</source>
        <translation>suivre la ligne jusqu&apos;au carrefour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="162"/>
        <source>巡线速度</source>
        <translation>vitesse de suivi de ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="163"/>
        <source>冲过路口时间</source>
        <translation>durée de franchissement du carrefour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="164"/>
        <source>左</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="165"/>
        <source>右</source>
        <translation>droite</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="166"/>
        <source>中间</source>
        <translation>milieu</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="167"/>
        <source>T字/十字路口</source>
        <translation>carrefour en T/en croix</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="168"/>
        <source>巡线计时</source>
        <translation>suivre la ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="169"/>
        <source>按时巡线时间</source>
        <translation>pendant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="170"/>
        <source>转弯</source>
        <translation>tourner</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="171"/>
        <source>左电机速度</source>
        <translation>vitesse du moteur gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="172"/>
        <source>右电机速度</source>
        <translation>vitesse du moteur droit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="173"/>
        <source>启动电机</source>
        <translation>démarrer les moteurs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="174"/>
        <source>启动按钮</source>
        <translation>bouton de démarrage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="175"/>
        <source>灰度类型</source>
        <translation>type de capteur de gris</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="176"/>
        <source>全向轮</source>
        <translation>roue omnidirectionnelle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="177"/>
        <source>全向轮移动</source>
        <translation>déplacement omnidirectionnel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="180"/>
        <source>全向轮转向</source>
        <translation>rotation omnidirectionnelle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="181"/>
        <source>全向轮停止</source>
        <translation>arrêt omnidirectionnel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="182"/>
        <source>麦克纳姆轮移动</source>
        <translation>déplacement roues Mecanum</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="183"/>
        <source>麦克纳姆轮转向</source>
        <translation>rotation roues Mecanum</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="184"/>
        <source>主程序</source>
        <translation>programme principal</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="185"/>
        <source>设置变量</source>
        <translation>mettre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="186"/>
        <source>为</source>
        <translation>à</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="187"/>
        <source>k_var</source>
        <translation>augmenter</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="188"/>
        <source>增加</source>
        <translation>de</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="189"/>
        <source>左眼</source>
        <translation>œil gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="190"/>
        <source>右眼</source>
        <translation>œil droit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="191"/>
        <source>当程序执行</source>
        <translation>quand le programme démarre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="192"/>
        <location filename="../../app/core/TRTextTable.cpp" line="675"/>
        <source>集成灰度</source>
        <translation>niveau de gris intégré</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="193"/>
        <source>检测到</source>
        <translation>détecte</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="194"/>
        <source>单灰度检测到线</source>
        <translation>niveau de gris simple détecte la ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="195"/>
        <source>红外端口</source>
        <translation>port infrarouge</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="196"/>
        <source>检测到障碍物</source>
        <translation>obstacle détecté</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="197"/>
        <source>遥控器按键</source>
        <translation>bouton de la télécommande</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="198"/>
        <source>颜色传感器</source>
        <translation>Capteur de couleur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="199"/>
        <location filename="../../app/core/TRTextTable.cpp" line="248"/>
        <source>设置LED灯</source>
        <translation>régler la LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="200"/>
        <source>颜色</source>
        <translation>couleur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="201"/>
        <location filename="../../app/core/TRTextTable.cpp" line="249"/>
        <source>关闭LED灯</source>
        <translation>éteindre la LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="202"/>
        <source>当触碰开关被按下 端口</source>
        <translation>quand l&apos;interrupteur tactile est appuyé, port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="203"/>
        <source>当红外检测到障碍物 端口</source>
        <translation>quand l&apos;infrarouge détecte un obstacle, port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="204"/>
        <source>当超声检测到障碍物 端口</source>
        <translation>quand les ultrasons détectent un obstacle, port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="205"/>
        <source>蜂鸣器播放</source>
        <translation>le buzzer joue</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="206"/>
        <source>蜂鸣器播放音符</source>
        <translation>le buzzer joue la note</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="207"/>
        <source>音高</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="208"/>
        <source>音长</source>
        <translation>durée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="209"/>
        <source>平板</source>
        <translation>tablette</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="210"/>
        <source>当</source>
        <translation>quand</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="211"/>
        <source>被点击</source>
        <translation>est cliqué</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="212"/>
        <source>当平板</source>
        <translation>quand la tablette</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="213"/>
        <source>当平板摇晃</source>
        <translation>quand la tablette est secouée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="214"/>
        <source>当音量</source>
        <translation>quand le volume</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="215"/>
        <source>调试</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="216"/>
        <source>图表</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="217"/>
        <source>数据</source>
        <translation>Données</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="218"/>
        <source>设置外接电机</source>
        <translation>régler le moteur externe</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="219"/>
        <source>关闭外接电机</source>
        <translation>arrêter le moteur externe</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="220"/>
        <source>设置主控灯</source>
        <translation>régler les lumières du contrôleur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="221"/>
        <source>设置超声传感器灯光</source>
        <translation>régler la lumière du capteur à ultrasons</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="222"/>
        <source>超声检测距离</source>
        <translation>distance détectée par ultrasons</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="223"/>
        <source>超声检测到障碍物</source>
        <translation>obstacle détecté par ultrasons</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="224"/>
        <source>移动时间</source>
        <translation>durée du déplacement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="225"/>
        <source>移动距离</source>
        <translation>distance du déplacement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="230"/>
        <source>设置编码电机</source>
        <translation>régler le moteur à encodeur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="231"/>
        <source>设置直流电机</source>
        <translation>régler le moteur CC</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="232"/>
        <source>智能舵机</source>
        <translation>servomoteur intelligent</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="233"/>
        <source>新ID</source>
        <translation>nouvel ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="234"/>
        <source>设置舵机</source>
        <translation>régler le servomoteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="235"/>
        <source>快速设置舵机</source>
        <translation>régler vite le servomoteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="236"/>
        <source>步进电机</source>
        <translation>moteur pas à pas</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="237"/>
        <source>步</source>
        <translation>pas</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="239"/>
        <source>设置电磁铁</source>
        <translation>régler l&apos;électroaimant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="240"/>
        <source>设置数字输出</source>
        <translation>régler la sortie numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="241"/>
        <source>设置情感屏</source>
        <translation>régler l&apos;écran d&apos;émotion</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="242"/>
        <location filename="../../app/core/TRTextTable.cpp" line="245"/>
        <source>关闭情感屏</source>
        <translation>effacer l&apos;écran d&apos;émotion</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="243"/>
        <source>符号</source>
        <translation>symbole</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="244"/>
        <source>自定义情感屏</source>
        <translation>écran d&apos;émotion personnalisé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="246"/>
        <source>设置数码管</source>
        <translation>régler l&apos;afficheur numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="247"/>
        <source>清空数码管</source>
        <translation>effacer l&apos;afficheur numérique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="250"/>
        <source>设置集成LED</source>
        <translation>régler la LED intégrée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="251"/>
        <source>灯珠编号</source>
        <translation>numéro de LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="252"/>
        <source>设置LED灯带</source>
        <translation>régler le ruban LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="253"/>
        <source>设置蜂鸣器</source>
        <translation>régler le buzzer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="254"/>
        <source>气体传感器</source>
        <translation>capteur de gaz</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="255"/>
        <source>红外接收器</source>
        <translation>récepteur infrarouge</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="256"/>
        <source>人体红外传感器</source>
        <translation>capteur infrarouge de présence</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="257"/>
        <source>检测到人体</source>
        <translation>présence détectée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="258"/>
        <source>电位器</source>
        <translation>potentiomètre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="259"/>
        <source>蓝牙接收器</source>
        <translation>récepteur Bluetooth </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="260"/>
        <source>蓝牙手柄</source>
        <translation>manette Bluetooth</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="261"/>
        <source>按键</source>
        <translation>touche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="262"/>
        <source>遥杆传感器</source>
        <translation>capteur joystick</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="263"/>
        <source>轴</source>
        <translation>axe</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="264"/>
        <source>X轴</source>
        <translation>axe X</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="265"/>
        <source>Y轴</source>
        <translation>axe Y</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="266"/>
        <source>触摸开关</source>
        <translation>bouton tactile</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="267"/>
        <source>touch switch</source>
        <translation>interrupteur tactile</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="268"/>
        <source>按键开关</source>
        <translation>interrupteur à bouton</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="269"/>
        <source>陀螺仪传感器</source>
        <translation>gyroscope</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="270"/>
        <source>限位开关</source>
        <translation>interrupteur de fin de course</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="271"/>
        <source>水温传感器</source>
        <translation>capteur de température de l&apos;eau</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="272"/>
        <source>模拟输入</source>
        <translation>entrée analogique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="273"/>
        <source>线路灰度值</source>
        <translation>valeur de gris de la ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="274"/>
        <source>背景灰度值</source>
        <translation>valeur de gris du fond</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="275"/>
        <source>激光测距</source>
        <translation>Télémètre laser</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="276"/>
        <source>陀螺仪角度</source>
        <translation>Angle du gyroscope</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="277"/>
        <source>音量检测</source>
        <translation>Détection du volume</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="278"/>
        <source>AI巡线初始化</source>
        <translation>initialiser le suivi IA</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="279"/>
        <source>模式</source>
        <translation>mode</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="280"/>
        <source>阈值</source>
        <translation>seuil</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="281"/>
        <source>路宽</source>
        <translation>largeur de la route</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="282"/>
        <source>基准线</source>
        <translation>ligne de base</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="283"/>
        <source>巡路到斑马线</source>
        <translation>suivre la voie jusqu&apos;au passage piéton</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="284"/>
        <source>斑马线</source>
        <translation>passage piéton</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="285"/>
        <source>通过斑马线时间</source>
        <translation>durée de traversée du passage piéton</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="286"/>
        <source>按时间巡路</source>
        <translation>suivre la voie pendant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="287"/>
        <source>巡路转弯</source>
        <translation>virage sur la voie</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="288"/>
        <source>偏移值</source>
        <translation>décalage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="289"/>
        <source>巡路</source>
        <translation>suivre la voie</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="290"/>
        <source>巡线到路口</source>
        <translation>suivre la ligne jusqu&apos;au carrefour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="291"/>
        <source>通过路口时间</source>
        <translation>durée de traversée du carrefour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="292"/>
        <source>按时间巡线</source>
        <translation>suivre la ligne pendant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="293"/>
        <source>巡线转弯</source>
        <translation>virage sur la ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="295"/>
        <source>AI视觉</source>
        <translation>vision IA</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="296"/>
        <source>人脸识别</source>
        <translation>reconnaissance faciale</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="297"/>
        <source>学习识别</source>
        <translation>reconnaissance par apprentissage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="298"/>
        <source>卡片识别</source>
        <translation>reconnaissance de cartes</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="299"/>
        <source>补光灯</source>
        <translation>éclairage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="300"/>
        <source>正转</source>
        <translation>avant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="301"/>
        <source>反转</source>
        <translation>arrière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="302"/>
        <source>顺时针</source>
        <translation>horaire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="303"/>
        <source>逆时针</source>
        <translation>anti-horaire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="304"/>
        <source>第1行</source>
        <translation>ligne 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="305"/>
        <source>第2行</source>
        <translation>ligne 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="306"/>
        <source>第3行</source>
        <translation>ligne 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="307"/>
        <source>第4行</source>
        <translation>ligne 4</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="308"/>
        <source>第5行</source>
        <translation>ligne 5</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="309"/>
        <source>第6行</source>
        <translation>ligne 6</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="310"/>
        <source>第7行</source>
        <translation>ligne 7</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="311"/>
        <source>第8行</source>
        <translation>ligne 8</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="326"/>
        <source>开</source>
        <translation>allumé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="327"/>
        <source>关</source>
        <translation>éteint</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="328"/>
        <source>吸合</source>
        <translation>attirer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="329"/>
        <source>断开</source>
        <translation>relâcher</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="330"/>
        <source>确认键</source>
        <translation>touche Entrée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="331"/>
        <source>左键</source>
        <translation>touche gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="332"/>
        <source>右键</source>
        <translation>touche droite</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="333"/>
        <source>全部</source>
        <translation>tous</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="334"/>
        <source>大眼睛</source>
        <translation>Grands yeux</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="335"/>
        <source>微笑</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="336"/>
        <location filename="../../app/core/TRTextTable.cpp" line="530"/>
        <source>难过</source>
        <translation>Triste</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="337"/>
        <source>调皮</source>
        <translation>Coquin</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="338"/>
        <location filename="../../app/core/TRTextTable.cpp" line="531"/>
        <source>惊讶</source>
        <translation>Surpris</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="339"/>
        <location filename="../../app/core/TRTextTable.cpp" line="526"/>
        <source>生气</source>
        <translation>Fâché</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="340"/>
        <source>流泪</source>
        <translation>Larmes</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="341"/>
        <source>贪财</source>
        <translation>Avide</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="342"/>
        <source>心动</source>
        <translation>Coup de cœur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="343"/>
        <source>愤怒</source>
        <translation>Furieux</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="344"/>
        <source>晕</source>
        <translation>Étourdi</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="345"/>
        <source>冷漠</source>
        <translation>Froid</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="346"/>
        <source>问候</source>
        <translation>Salutations</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="347"/>
        <location filename="../../app/core/TRTextTable.cpp" line="348"/>
        <source>动物</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="349"/>
        <location filename="../../app/core/TRTextTable.cpp" line="350"/>
        <source>钢琴</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="351"/>
        <location filename="../../app/core/TRTextTable.cpp" line="352"/>
        <source>交通工具</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="353"/>
        <source>情绪</source>
        <translation>Émotions</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="354"/>
        <location filename="../../app/core/TRTextTable.cpp" line="448"/>
        <source>其他</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="355"/>
        <source>你好</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="356"/>
        <source>欢迎</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="357"/>
        <source>谢谢</source>
        <translation>Merci</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="358"/>
        <source>请多关照</source>
        <translation>Enchanté</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="359"/>
        <source>再见</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="360"/>
        <source>鸭子</source>
        <translation>Canard</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="361"/>
        <source>小鸟</source>
        <translation>Oiseau</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="362"/>
        <source>奔马</source>
        <translation>Cheval au galop</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="363"/>
        <source>绵羊</source>
        <translation>Mouton</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="364"/>
        <source>猫</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="365"/>
        <location filename="../../app/core/TRTextTable.cpp" line="415"/>
        <source>狗</source>
        <translation>Chien</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="366"/>
        <location filename="../../app/core/TRTextTable.cpp" line="414"/>
        <source>牛</source>
        <translation>Vache</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="367"/>
        <source>恐龙</source>
        <translation>Dinosaure</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="368"/>
        <source>公鸡</source>
        <translation>Coq</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="369"/>
        <source>飞机</source>
        <translation>Avion</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="370"/>
        <source>直升机</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="371"/>
        <source>汽车喇叭</source>
        <translation>Klaxon</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="372"/>
        <source>汽车发动</source>
        <translation>Moteur de voiture</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="373"/>
        <source>炮声</source>
        <translation>Coup de canon</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="374"/>
        <source>坦克</source>
        <translation>Char</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="375"/>
        <source>刹车</source>
        <translation>Freins</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="376"/>
        <source>心跳</source>
        <translation>Battement de cœur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="377"/>
        <source>笑声</source>
        <translation>Rire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="378"/>
        <source>哇</source>
        <translation>Waouh</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="379"/>
        <source>口哨</source>
        <translation>Sifflement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="380"/>
        <location filename="../../app/core/TRTextTable.cpp" line="458"/>
        <source>按键音</source>
        <translation>Son de touche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="383"/>
        <source>绝对值</source>
        <translation>abs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="384"/>
        <source>向下取整</source>
        <translation>arrondi inférieur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="385"/>
        <source>向上取整</source>
        <translation>arrondi supérieur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="386"/>
        <source>平方根</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="387"/>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="388"/>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="389"/>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="390"/>
        <source>asin</source>
        <translation>asin</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="391"/>
        <source>acos</source>
        <translation>acos</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="392"/>
        <source>atan</source>
        <translation>atan</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="393"/>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="394"/>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="395"/>
        <source>e ^</source>
        <translation>e ^</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="396"/>
        <source>10 ^</source>
        <translation>10 ^</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="399"/>
        <source>数字</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="401"/>
        <source>水果</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="402"/>
        <source>生肖</source>
        <translation>Zodiaque chinois</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="403"/>
        <location filename="../../app/core/TRTextTable.cpp" line="649"/>
        <source>向上</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="404"/>
        <location filename="../../app/core/TRTextTable.cpp" line="650"/>
        <source>向下</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="405"/>
        <source>兔</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="407"/>
        <source>右掉头</source>
        <translation>Demi-tour à droite</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="408"/>
        <source>羊</source>
        <translation>Chèvre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="410"/>
        <source>左掉头</source>
        <translation>Demi-tour à gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="411"/>
        <source>桃子</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="412"/>
        <source>梨</source>
        <translation>Poire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="413"/>
        <source>樱桃</source>
        <translation>Cerise</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="416"/>
        <source>猪</source>
        <translation>Cochon</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="417"/>
        <source>猴</source>
        <translation>Singe</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="418"/>
        <source>虎</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="419"/>
        <source>鼠</source>
        <translation>Rat</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="420"/>
        <source>苹果</source>
        <translation>Pomme</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="421"/>
        <source>蛇</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="422"/>
        <source>香蕉</source>
        <translation>Banane</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="423"/>
        <source>马</source>
        <translation>Cheval</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="424"/>
        <source>鸡</source>
        <translation>Coq</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="425"/>
        <source>龙</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="426"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="430"/>
        <source>启动</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="431"/>
        <source>唱歌</source>
        <translation>Chanter</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="433"/>
        <source>开始</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="434"/>
        <source>关灯</source>
        <translation>Éteindre la lumière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="435"/>
        <source>开灯</source>
        <translation>Allumer la lumière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="436"/>
        <source>跳舞</source>
        <translation>Danser</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="437"/>
        <source>掉头</source>
        <translation>Faire demi-tour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="438"/>
        <source>向左倾斜</source>
        <translation>Incliner à gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="439"/>
        <source>向右倾斜</source>
        <translation>Incliner à droite</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="440"/>
        <source>向前倾斜</source>
        <translation>Incliner vers l&apos;avant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="441"/>
        <source>向后倾斜</source>
        <translation>Incliner vers l&apos;arrière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="442"/>
        <source>单灰度传感器</source>
        <translation>capteur de gris simple</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="443"/>
        <source>集成灰度传感器</source>
        <translation>capteur de gris intégré</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="444"/>
        <source>黑线</source>
        <translation>ligne noire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="445"/>
        <source>白线</source>
        <translation>ligne blanche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="446"/>
        <source>音乐</source>
        <translation>Musique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="447"/>
        <source>警报</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="449"/>
        <source>天空之城</source>
        <translation>Le Château dans le ciel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="450"/>
        <source>土耳其进行曲</source>
        <translation>Marche turque</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="451"/>
        <source>爸爸去哪儿</source>
        <translation>Papa, où va-t-on ?</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="452"/>
        <source>少先队队歌</source>
        <translation>Chant des Jeunes Pionniers</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="453"/>
        <source>新年好</source>
        <translation>Bonne année</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="454"/>
        <source>生日快乐</source>
        <translation>Joyeux anniversaire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="455"/>
        <source>警车</source>
        <translation>Voiture de police</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="456"/>
        <source>救护车</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="457"/>
        <source>消防车</source>
        <translation>Camion de pompiers</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="459"/>
        <source>开机音</source>
        <translation>Son de démarrage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="460"/>
        <source>闹钟</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="461"/>
        <source>长按音</source>
        <translation>Son d&apos;appui long</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="462"/>
        <source>哆来咪</source>
        <translation>Do-ré-mi</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="463"/>
        <source>剪刀</source>
        <translation>Ciseaux</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="464"/>
        <source>石头</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="465"/>
        <source>布</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="466"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="467"/>
        <location filename="../../app/core/TRTextTable.cpp" line="510"/>
        <source>点赞</source>
        <translation>Pouce levé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="468"/>
        <source>按键0</source>
        <translation>Touche 0</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="469"/>
        <source>按键1</source>
        <translation>Touche 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="470"/>
        <source>按键2</source>
        <translation>Touche 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="471"/>
        <source>按键3</source>
        <translation>Touche 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="472"/>
        <source>按键4</source>
        <translation>Touche 4</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="473"/>
        <source>按键5</source>
        <translation>Touche 5</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="474"/>
        <source>按键6</source>
        <translation>Touche 6</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="475"/>
        <source>按键7</source>
        <translation>Touche 7</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="476"/>
        <source>按键8</source>
        <translation>Touche 8</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="477"/>
        <source>按键9</source>
        <translation>Touche 9</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="478"/>
        <location filename="../../app/core/TRTextTable.cpp" line="481"/>
        <location filename="../../app/core/TRTextTable.cpp" line="493"/>
        <source>红色</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="479"/>
        <location filename="../../app/core/TRTextTable.cpp" line="484"/>
        <location filename="../../app/core/TRTextTable.cpp" line="496"/>
        <source>绿色</source>
        <translation>vert</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="480"/>
        <location filename="../../app/core/TRTextTable.cpp" line="485"/>
        <location filename="../../app/core/TRTextTable.cpp" line="498"/>
        <source>蓝色</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="482"/>
        <location filename="../../app/core/TRTextTable.cpp" line="495"/>
        <source>黄色</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="483"/>
        <location filename="../../app/core/TRTextTable.cpp" line="499"/>
        <source>紫色</source>
        <translation>violet</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="486"/>
        <location filename="../../app/core/TRTextTable.cpp" line="494"/>
        <source>橙色</source>
        <translation>orange</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="487"/>
        <source>USB摄像头</source>
        <translation>caméra USB</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="488"/>
        <source>海康摄像头</source>
        <translation>caméra Hikvision</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="489"/>
        <source>柯梵摄像头</source>
        <translation>caméra Korvanite</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="490"/>
        <location filename="../../app/core/TRTextTable.cpp" line="670"/>
        <source>黑色</source>
        <translation>noir</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="491"/>
        <source>灰色</source>
        <translation>gris</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="492"/>
        <location filename="../../app/core/TRTextTable.cpp" line="669"/>
        <source>白色</source>
        <translation>blanc</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="497"/>
        <source>青色</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="500"/>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="501"/>
        <location filename="../../app/core/TRTextTable.cpp" line="551"/>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="502"/>
        <source>数字1</source>
        <translation>Un</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="503"/>
        <source>数字5</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="504"/>
        <source>拳头</source>
        <translation>Poing</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="505"/>
        <source>OK手势</source>
        <translation>Signe OK</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="506"/>
        <source>祈祷</source>
        <translation>Prière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="507"/>
        <source>作揖</source>
        <translation>Salut poing-paume</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="508"/>
        <source>敬礼</source>
        <translation>Salut militaire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="509"/>
        <source>单手比心</source>
        <translation>Cœur avec les doigts</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="511"/>
        <source>倒赞</source>
        <translation>Pouce baissé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="512"/>
        <source>我爱你</source>
        <translation>Je t&apos;aime</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="513"/>
        <source>掌心向上</source>
        <translation>Paume vers le haut</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="514"/>
        <source>双手比心1</source>
        <translation>Cœur à deux mains 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="515"/>
        <source>双手比心2</source>
        <translation>Cœur à deux mains 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="516"/>
        <source>双手比心3</source>
        <translation>Cœur à deux mains 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="517"/>
        <source>数字2</source>
        <translation>Deux</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="518"/>
        <source>数字3</source>
        <translation>Trois</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="519"/>
        <source>数字4</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="520"/>
        <source>数字6</source>
        <translation>Six</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="521"/>
        <source>数字7</source>
        <translation>Sept</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="522"/>
        <source>数字8</source>
        <translation>Huit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="523"/>
        <source>数字9</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="524"/>
        <source>摇滚</source>
        <translation>Signe rock</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="525"/>
        <source>竖中指</source>
        <translation>Doigt d&apos;honneur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="527"/>
        <source>厌恶</source>
        <translation>Dégoût</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="528"/>
        <source>害怕</source>
        <translation>Peur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="529"/>
        <source>开心</source>
        <translation>Joyeux</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="532"/>
        <source>平静</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="533"/>
        <source>噘嘴</source>
        <translation>Moue</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="534"/>
        <source>鬼脸</source>
        <translation>Grimace</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="535"/>
        <source>第一个斑马线</source>
        <translation>premier passage piéton</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="536"/>
        <source>第二个斑马线</source>
        <translation>deuxième passage piéton</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="537"/>
        <source>巡线模式</source>
        <translation>suivre une ligne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="538"/>
        <source>巡路模式</source>
        <translation>suivre une voie</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="539"/>
        <source>编号</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="540"/>
        <source>置信度</source>
        <translation>confiance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="541"/>
        <location filename="../../app/core/TRTextTable.cpp" line="651"/>
        <source>字符串长度不能大于</source>
        <translation>La longueur de la chaîne ne peut pas dépasser</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="542"/>
        <source>数值</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="543"/>
        <source>字符串</source>
        <translation>chaîne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="546"/>
        <source>编码器值864为一圈</source>
        <translation>Une valeur d&apos;encodeur de 864 correspond à un tour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="547"/>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="548"/>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="549"/>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="550"/>
        <source>文件已修改，是否保存</source>
        <translation>Le fichier a été modifié, l&apos;enregistrer ?</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="552"/>
        <location filename="../../app/core/TRTextTable.cpp" line="599"/>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="553"/>
        <source>打开文件</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="554"/>
        <source>最近打开</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="555"/>
        <location filename="../../app/core/TRTextTable.cpp" line="714"/>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="556"/>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="557"/>
        <location filename="../../app/core/TRTextTable.cpp" line="697"/>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="558"/>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="559"/>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="560"/>
        <location filename="../../app/core/TRTextTable.cpp" line="648"/>
        <source>查找</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="561"/>
        <location filename="../../app/core/TRTextTable.cpp" line="641"/>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="562"/>
        <location filename="../../app/core/TRTextTable.cpp" line="639"/>
        <source>跳转</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="563"/>
        <location filename="../../app/core/TRTextTable.cpp" line="567"/>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="564"/>
        <source>恢复</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="565"/>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="566"/>
        <source>例程</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="568"/>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="569"/>
        <source>接口</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="570"/>
        <source>型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="571"/>
        <source>锂电池</source>
        <translation>Batterie au lithium</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="572"/>
        <source>干电池</source>
        <translation>Piles</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="573"/>
        <source>编程窗口</source>
        <translation>Fenêtre de programmation</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="574"/>
        <source>切换到brikka</source>
        <translation>Retour aux blocs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="575"/>
        <source>程序名称：</source>
        <translation>Nom du programme :</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="576"/>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="577"/>
        <source>全局变量</source>
        <translation>Variables globales</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="578"/>
        <source>函数</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="579"/>
        <source>应用</source>
        <translation>Application</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="580"/>
        <source>读取文件失败 %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="581"/>
        <source>文件保存失败 %1:
%2.</source>
        <translation>Échec de l&apos;enregistrement du fichier %1 :
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="582"/>
        <source>C代码对照</source>
        <translation>Code C</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="583"/>
        <source>切换到C代码编辑</source>
        <translation>Passer à l&apos;éditeur de code C</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="584"/>
        <source>Python代码对照</source>
        <translation>Code Python</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="585"/>
        <source>切换到Python代码编辑</source>
        <translation>Passer à l&apos;éditeur de code Python</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="586"/>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="587"/>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="588"/>
        <source>还原</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="589"/>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="590"/>
        <source>返回主程序</source>
        <translation>Retour au programme principal</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="591"/>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="592"/>
        <source>新建并行任务</source>
        <translation>Nouvelle tâche parallèle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="593"/>
        <source>删除当前并行任务</source>
        <translation>Supprimer la tâche parallèle actuelle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="594"/>
        <source>检测软件更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="595"/>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="598"/>
        <location filename="../../app/core/TRTextTable.cpp" line="631"/>
        <source>确定</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="600"/>
        <source>添加一个数字参数</source>
        <translation>Ajouter une entrée nombre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="601"/>
        <source>添加一个字符串参数</source>
        <translation>Ajouter une entrée texte</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="602"/>
        <source>添加一个布尔参数</source>
        <translation>Ajouter une entrée booléenne</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="603"/>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="604"/>
        <source>添加文本标签</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="605"/>
        <source>参数名不能为空</source>
        <translation>Le nom du paramètre ne peut pas être vide</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="606"/>
        <source>不能包含空白字符</source>
        <translation>Ne doit pas contenir d&apos;espaces</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="607"/>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>Le nom du paramètre ne peut contenir que des lettres, des chiffres et des traits de soulignement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="608"/>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>Le nom de la fonction ne peut contenir que des lettres, des chiffres et des traits de soulignement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="609"/>
        <source>参数名首字母不能是数字</source>
        <translation>Le nom du paramètre ne peut pas commencer par un chiffre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="610"/>
        <source>函数名首字母不能是数字</source>
        <translation>Le nom de la fonction ne peut pas commencer par un chiffre</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="611"/>
        <source>函数名不能为空</source>
        <translation>Le nom de la fonction ne peut pas être vide</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="612"/>
        <source>文本不能为空</source>
        <translation>Le texte ne peut pas être vide</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="615"/>
        <source>复制</source>
        <translation>copier</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="616"/>
        <source>粘贴</source>
        <translation>coller</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="617"/>
        <source>删除</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="618"/>
        <location filename="../../app/core/TRTextTable.cpp" line="715"/>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="619"/>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="620"/>
        <source>复制粘贴</source>
        <translation>copier-coller</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="621"/>
        <source>添加注释</source>
        <translation>ajouter un commentaire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="622"/>
        <source>连接控制器...</source>
        <translation>Connexion au contrôleur...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="623"/>
        <source>控制器连接失败！</source>
        <translation>Échec de la connexion au contrôleur !</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="624"/>
        <source>正在编译......</source>
        <translation>Compilation...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="625"/>
        <source>编译成功！</source>
        <translation>Compilation réussie !</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="626"/>
        <source>编译失败！</source>
        <translation>Échec de la compilation !</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="627"/>
        <source>下载成功！</source>
        <translation>Téléchargement réussi !</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="628"/>
        <source>点击控制器按键，运行程序</source>
        <translation>Appuyez sur le bouton du contrôleur pour lancer le programme</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="629"/>
        <source>下载失败！</source>
        <translation>Échec du téléchargement !</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="630"/>
        <source>无法生成动作数据：没有可用的动作编辑器，程序未下载。</source>
        <translation>Impossible de créer les données d&apos;action : aucun éditeur d&apos;actions n&apos;est disponible. Rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="632"/>
        <source>请检查设备！</source>
        <translation>Veuillez vérifier l&apos;appareil !</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="633"/>
        <location filename="../../app/core/TRTextTable.cpp" line="733"/>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="634"/>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="637"/>
        <source>(标准版)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="638"/>
        <source>(专业版)</source>
        <translation>(Professionnel)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="640"/>
        <source>行号:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="642"/>
        <source>查找内容：</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="643"/>
        <source>替换为：</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="644"/>
        <source>全字匹配</source>
        <translation>Mot entier uniquement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="645"/>
        <source>区分大小写</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="646"/>
        <source>查找下一个</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="647"/>
        <source>全部替换</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="652"/>
        <source>字母/数字/英文符号</source>
        <translation>Lettres / chiffres / symboles anglais</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="653"/>
        <source>小于6位的正整数</source>
        <translation>Un entier positif de moins de 6 chiffres.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="654"/>
        <source>无效数据</source>
        <translation>Données non valides</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="655"/>
        <source>无效数值</source>
        <translation>nombre non valide</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="656"/>
        <source>6位正整数</source>
        <translation>entier positif à 6 chiffres</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="657"/>
        <source>6位整数</source>
        <translation>entier à 6 chiffres</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="658"/>
        <source>支持两位小数</source>
        <translation>Deux décimales au maximum</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="659"/>
        <source>ID不能相同</source>
        <translation>L&apos;ID ne peut pas être identique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="660"/>
        <source>大心</source>
        <translation>Grand cœur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="661"/>
        <source>小心</source>
        <translation>Petit cœur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="668"/>
        <source>双电机</source>
        <translation>deux moteurs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="671"/>
        <source>左侧</source>
        <translation>côté gauche</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="672"/>
        <source>右侧</source>
        <translation>côté droit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="673"/>
        <source>红外</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="674"/>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="676"/>
        <source>触碰</source>
        <translation>Tactile</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="677"/>
        <source>环境光</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="678"/>
        <source>环境光2</source>
        <translation>ambiante</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="679"/>
        <source>声音传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="680"/>
        <source>声音传感器2</source>
        <translation>de son</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="681"/>
        <source>火焰传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="682"/>
        <source>火焰传感器2</source>
        <translation>de flamme</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="683"/>
        <source>磁敏传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="684"/>
        <source>磁敏传感器2</source>
        <translation>magnétique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="685"/>
        <source>温度传感器</source>
        <translation>Capteur de</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="686"/>
        <source>温度传感器2</source>
        <translation>température</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="687"/>
        <source>温湿度传感器</source>
        <translation>Capteur de</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="688"/>
        <source>温湿度传感器2</source>
        <translation>température et d&apos;humidité</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="689"/>
        <source>超声传感器</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="690"/>
        <source>超声传感器2</source>
        <translation>à ultrasons</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="693"/>
        <source>发现新版本</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="694"/>
        <source>此版本不再提示</source>
        <translation>Ne plus signaler cette version</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="695"/>
        <source>暂不更新</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="696"/>
        <source>下载更新</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="698"/>
        <source>新版本检测</source>
        <translation>Recherche de nouvelle version</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="699"/>
        <source>正在检测新版本...</source>
        <translation>Recherche d&apos;une nouvelle version...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="700"/>
        <source>数据格式错误</source>
        <translation>format de données incorrect</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="701"/>
        <source>版本号检测错误</source>
        <translation>Erreur de détection du numéro de version</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="702"/>
        <source>已经是最新版本，不需要更新</source>
        <translation>Vous avez déjà la dernière version, aucune mise à jour nécessaire.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="703"/>
        <source>下载安装包失败</source>
        <translation>Échec du téléchargement du paquet d&apos;installation</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="704"/>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation>Approchez-vous du robot, le Bluetooth se connectera automatiquement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="705"/>
        <source>手动连接</source>
        <translation>Connexion manuelle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="706"/>
        <source>连接蓝牙</source>
        <translation>Connexion Bluetooth</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="707"/>
        <source>自动连接</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="708"/>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="709"/>
        <source>模块正在运行,停止后再编辑</source>
        <translation>Le bloc est en cours d&apos;exécution, arrêtez-le avant de modifier</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="710"/>
        <source>我的项目</source>
        <translation>Mon projet</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="711"/>
        <source>超出量程</source>
        <translation>Hors plage</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="712"/>
        <source>新建动作</source>
        <translation>Nouvelle action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="713"/>
        <source>动作列表</source>
        <translation>Liste des actions</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="717"/>
        <source>已存在</source>
        <translation>existe déjà</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="718"/>
        <source>删除舵机</source>
        <translation>Supprimer le servomoteur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="719"/>
        <source>插入</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="720"/>
        <source>该文件为高版本,请升级软件</source>
        <translation>Ce fichier provient d&apos;une version plus récente, veuillez mettre à jour le logiciel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="721"/>
        <source>动作文件损坏,无法加载</source>
        <translation>Le fichier d&apos;action est corrompu et ne peut pas être chargé</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="722"/>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="723"/>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="724"/>
        <source>该模块不支持下载模式</source>
        <translation>Ce bloc ne prend pas en charge le mode téléchargement</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="725"/>
        <source>舵机使能设置</source>
        <translation>Activation des servomoteurs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="726"/>
        <source>头部</source>
        <translation>Tête</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="727"/>
        <source>机器人右臂</source>
        <translation>Bras droit du robot</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="728"/>
        <source>机器人左臂</source>
        <translation>Bras gauche du robot</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="729"/>
        <source>机器人右腿</source>
        <translation>Jambe droite du robot</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="730"/>
        <source>机器人左腿</source>
        <translation>Jambe gauche du robot</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="731"/>
        <source>步骤</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="732"/>
        <source>动作页</source>
        <translation>Pages d&apos;action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="734"/>
        <source>下一页</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="735"/>
        <source>退出页</source>
        <translation>Page de sortie</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="736"/>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="737"/>
        <source>删除-u</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="738"/>
        <source>动作步骤</source>
        <translation>Étapes de l&apos;action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="739"/>
        <source>执行时间</source>
        <translation>Durée d&apos;exécution</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="740"/>
        <source>等待时间</source>
        <translation>Temps d&apos;attente</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="741"/>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="742"/>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
</context>
</TS>
