object Form1: TForm1
  Left = 253
  Top = 172
  BorderStyle = bsDialog
  Caption = 'TROMALIX 1.0 - probabilité clinique de thrombose veineuse profonde'
  ClientHeight = 566
  ClientWidth = 792
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = True
  Position = poScreenCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object AsUrlLabel2: TAsUrlLabel
    Left = 204
    Top = 576
    Width = 191
    Height = 25
    Caption = 'auteur@example.org'
  end
  object Label1: TLabel
    Left = 139
    Top = 508
    Width = 513
    Height = 25
    Caption = 'Conçu et réalisé par le Docteur Jean Exemple'
  end
  object AsUrlLabel1: TAsUrlLabel
    Left = 273
    Top = 528
    Width = 245
    Height = 25
    Caption = 'tromalix@example.org'
  end
  object Label3: TLabel
    Left = 636
    Top = 456
    Width = 139
    Height = 25
    Caption = 'Score de Wells'
  end
  object BlinkLabel1: TBlinkLabel
    Left = 430
    Top = 456
    Width = 195
    Height = 22
    Caption = 'Thrombose veineuse'
  end
  object Chart1: TChart
    Left = 424
    Top = 104
    Width = 193
    Height = 345
    AllowPanning = pmNone
    AllowZoom = False
    BackWall.Brush.Color = clWhite
    BackWall.Brush.Style = bsClear
    LeftWall.Brush.Color = clWhite
    Title.AdjustFrame = False
    Title.Font.Charset = DEFAULT_CHARSET
    Title.Font.Color = clBlack
    Title.Font.Height = -19
    Title.Font.Name = 'Arial'
    Title.Font.Style = []
    Title.Text.Strings = (
      'Probabilité')
    ClipPoints = False
    LeftAxis.Axis.Visible = False
    LeftAxis.Grid.Visible = False
    LeftAxis.MinorTicks.Visible = False
    Legend.Visible = False
    View3DWalls = False
    BevelOuter = bvNone
    BevelWidth = 0
    TabOrder = 0
    object Series1: TBarSeries
      Marks.ArrowLength = 20
      Marks.BackColor = 12058623
      Marks.Style = smsValue
      Marks.Visible = True
      SeriesColor = 33023
      BarPen.Visible = False
      BarStyle = bsRectGradient
      BarWidthPercent = 90
      Dark3D = False
      XValues.DateTime = False
      XValues.Name = 'X '
      XValues.Multiplier = 1.000000000000000000
      XValues.Order = loNone
      YValues.DateTime = False
      YValues.Name = 'Histo. '
      YValues.Multiplier = 1.000000000000000000
      YValues.Order = loNone
    end
  end
  object GradPan1: TGradPan
    Left = -29
    Top = -8
    Width = 849
    Height = 105
    TabOrder = 1
    object Image1: TImage
      Left = 190
      Top = 10
      Width = 465
      Height = 89
    end
  end
  object GradPan2: TGradPan
    Left = -1
    Top = 492
    Width = 793
    Height = 10
    TabOrder = 2
  end
  object GradPan3: TGradPan
    Left = 692
    Top = 108
    Width = 25
    Height = 343
    TabOrder = 3
  end
  object XiButton5: TXiButton
    Left = 636
    Top = 206
    Width = 139
    Height = 33
    ColorFace = clGreen
    ColorGrad = clWhite
    ColorDark = clBtnFace
    ColorLight = clWhite
    ColorBorder = clGreen
    ColorText = clBlack
    OverColorFace = clWhite
    OverColorGrad = clGreen
    OverColorDark = clBtnFace
    OverColorLight = clBtnFace
    OverColorBorder = clGreen
    OverColorText = clBlack
    DownColorFace = clWhite
    DownColorGrad = clLime
    DownColorDark = clBtnFace
    DownColorLight = clWhite
    DownColorBorder = clLime
    DownColorText = clBlack
    DisabledColorFace = 15658734
    DisabledColorGrad = clWhite
    DisabledColorDark = 13816530
    DisabledColorLight = clWhite
    DisabledColorBorder = clGray
    DisabledColorText = clGray
    ColorFocusRect = clGreen
    ColorScheme = csCustom
    Ctl3D = True
    Caption = 'Valider'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = []
    TabOrder = 4
    OnClick = XiButton5Click
    HotTrack = True
    Gradient = True
    ModalResult = 0
    Default = False
    Cancel = False
  end
  object XiButton2: TXiButton
    Left = 636
    Top = 244
    Width = 139
    Height = 33
    ColorFace = clGreen
    ColorGrad = clWhite
    ColorDark = clBtnFace
    ColorLight = clWhite
    ColorBorder = clGreen
    ColorText = clBlack
    OverColorFace = clWhite
    OverColorGrad = clGreen
    OverColorDark = clBtnFace
    OverColorLight = clBtnFace
    OverColorBorder = clGreen
    OverColorText = clBlack
    DownColorFace = clWhite
    DownColorGrad = clLime
    DownColorDark = clBtnFace
    DownColorLight = clWhite
    DownColorBorder = clLime
    DownColorText = clBlack
    DisabledColorFace = 15658734
    DisabledColorGrad = clWhite
    DisabledColorDark = 13816530
    DisabledColorLight = clWhite
    DisabledColorBorder = clGray
    DisabledColorText = clGray
    ColorFocusRect = clGreen
    ColorScheme = csCustom
    Ctl3D = True
    Caption = 'Annuler'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = []
    TabOrder = 5
    OnClick = XiButton2Click
    HotTrack = True
    Gradient = True
    ModalResult = 0
    Default = False
    Cancel = False
  end
  object XiButton4: TXiButton
    Left = 636
    Top = 282
    Width = 139
    Height = 33
    ColorFace = clGreen
    ColorGrad = clWhite
    ColorDark = clBtnFace
    ColorLight = clWhite
    ColorBorder = clGreen
    ColorText = clBlack
    OverColorFace = clWhite
    OverColorGrad = clGreen
    OverColorDark = clBtnFace
    OverColorLight = clBtnFace
    OverColorBorder = clGreen
    OverColorText = clBlack
    DownColorFace = clWhite
    DownColorGrad = clLime
    DownColorDark = clBtnFace
    DownColorLight = clWhite
    DownColorBorder = clLime
    DownColorText = clBlack
    DisabledColorFace = 15658734
    DisabledColorGrad = clWhite
    DisabledColorDark = 13816530
    DisabledColorLight = clWhite
    DisabledColorBorder = clGray
    DisabledColorText = clGray
    ColorFocusRect = clGreen
    ColorScheme = csCustom
    Ctl3D = True
    Caption = 'A propos'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = []
    TabOrder = 6
    OnClick = XiButton4Click
    HotTrack = True
    Gradient = True
    ModalResult = 0
    Default = False
    Cancel = False
  end
  object XiButton3: TXiButton
    Left = 636
    Top = 320
    Width = 139
    Height = 33
    ColorFace = clGreen
    ColorGrad = clWhite
    ColorDark = clBtnFace
    ColorLight = clWhite
    ColorBorder = clGreen
    ColorText = clBlack
    OverColorFace = clWhite
    OverColorGrad = clGreen
    OverColorDark = clBtnFace
    OverColorLight = clBtnFace
    OverColorBorder = clGreen
    OverColorText = clBlack
    DownColorFace = clWhite
    DownColorGrad = clLime
    DownColorDark = clBtnFace
    DownColorLight = clWhite
    DownColorBorder = clLime
    DownColorText = clBlack
    DisabledColorFace = 15658734
    DisabledColorGrad = clWhite
    DisabledColorDark = 13816530
    DisabledColorLight = clWhite
    DisabledColorBorder = clGray
    DisabledColorText = clGray
    ColorFocusRect = clGreen
    ColorScheme = csCustom
    Ctl3D = True
    Caption = 'Quitter'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = []
    TabOrder = 7
    OnClick = XiButton3Click
    HotTrack = True
    Gradient = True
    ModalResult = 0
    Default = False
    Cancel = False
  end
  object Panel2: TPanel
    Left = 8
    Top = 104
    Width = 401
    Height = 136
    BevelOuter = bvNone
    BorderStyle = bsSingle
    Color = clBtnFace
    TabOrder = 8
    object FlatGroupBox1: TFlatGroupBox
      Left = 4
      Top = 0
      Width = 293
      Height = 25
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 0
      object RadioButton1: TRadioButton
        Left = 8
        Top = 3
        Width = 273
        Height = 18
        Caption = 'paralysie d'#39' un membre inférieur'
        Font.Charset = ANSI_CHARSET
        Font.Color = clBlack
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton1Click
      end
    end
    object FlatGroupBox4: TFlatGroupBox
      Left = 4
      Top = 40
      Width = 381
      Height = 19
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 1
      object RadioButton3: TRadioButton
        Left = 8
        Top = 0
        Width = 353
        Height = 18
        Caption = 'chirurgie majeure de moins de  4 semaines'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton3Click
      end
    end
    object FlatGroupBox5: TFlatGroupBox
      Left = 4
      Top = 58
      Width = 333
      Height = 20
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 2
      object RadioButton4: TRadioButton
        Left = 8
        Top = 0
        Width = 273
        Height = 17
        Caption = 'alitement récent de plus de 3 jours'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton4Click
      end
    end
    object FlatGroupBox6: TFlatGroupBox
      Left = 4
      Top = 76
      Width = 309
      Height = 20
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 3
      object RadioButton5: TRadioButton
        Left = 8
        Top = 0
        Width = 201
        Height = 18
        Caption = 'cancer évolutif connu'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton5Click
      end
    end
    object FlatGroupBox8: TFlatGroupBox
      Left = 4
      Top = 21
      Width = 373
      Height = 19
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 4
      object RadioButton2: TRadioButton
        Left = 8
        Top = 0
        Width = 350
        Height = 18
        Caption = 'immobilisation plâtrée d'#39' un membre inférieur'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton2Click
      end
    end
    object FlatGroupBox9: TFlatGroupBox
      Left = 4
      Top = 112
      Width = 289
      Height = 17
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 5
    end
  end
  object Panel3: TPanel
    Left = 8
    Top = 241
    Width = 401
    Height = 196
    BevelOuter = bvNone
    BorderStyle = bsSingle
    Color = clBtnFace
    TabOrder = 9
    object FlatGroupBox7: TFlatGroupBox
      Left = 4
      Top = 80
      Width = 353
      Height = 21
      Color = clBtnFace
      ColorBorder = clBtnFace
      ParentColor = False
      TabOrder = 0
      object RadioButton10: TRadioButton
        Left = 8
        Top = 0
        Width = 289
        Height = 18
        Caption = 'dilatation des veines superficielles'
        Color = clBtnFace
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton10Click
      end
    end
    object FlatGroupBox10: TFlatGroupBox
      Left = 4
      Top = 3
      Width = 341
      Height = 21
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 2
      object RadioButton6: TRadioButton
        Left = 8
        Top = 0
        Width = 310
        Height = 19
        Caption = 'douleur le long du trajet veineux profond'
        Font.Charset = ANSI_CHARSET
        Font.Color = clBlack
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton6Click
      end
    end
    object FlatGroupBox11: TFlatGroupBox
      Left = 4
      Top = 23
      Width = 389
      Height = 38
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 3
      object RadioButton7: TRadioButton
        Left = 8
        Top = 0
        Width = 377
        Height = 17
        Caption = 'oedème du mollet avec différence de plus de 3 cm'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton7Click
      end
      object RadioButton8: TRadioButton
        Left = 8
        Top = 18
        Width = 313
        Height = 20
        Caption = 'oedème généralisé du membre inférieur'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 1
        OnClick = RadioButton8Click
      end
    end
    object FlatGroupBox13: TFlatGroupBox
      Left = 4
      Top = 62
      Width = 261
      Height = 17
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 4
      object RadioButton9: TRadioButton
        Left = 8
        Top = -1
        Width = 225
        Height = 18
        Caption = 'oedème prenant le godet'
        Font.Charset = ANSI_CHARSET
        Font.Color = clBlack
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton9Click
      end
    end
    object FlatGroupBox2: TFlatGroupBox
      Left = 4
      Top = 150
      Width = 361
      Height = 41
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 1
    end
  end
  object Panel4: TPanel
    Left = 8
    Top = 438
    Width = 401
    Height = 47
    BevelOuter = bvNone
    BorderStyle = bsSingle
    Color = clBtnFace
    TabOrder = 10
    object FlatGroupBox14: TFlatGroupBox
      Left = 4
      Top = 3
      Width = 389
      Height = 19
      Color = clBtnFace
      ColorBorder = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clMaroon
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentColor = False
      ParentFont = False
      TabOrder = 0
      object RadioButton11: TRadioButton
        Left = 8
        Top = 0
        Width = 345
        Height = 18
        Caption = 'diagnostic alternatif au moins aussi probable '
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = []
        TabOrder = 0
        OnClick = RadioButton11Click
      end
    end
  end
  object Titlebar1: TTitlebar
    Visible = False
  end
  object XPThemeAPI1: TXPThemeAPI
  end
end
