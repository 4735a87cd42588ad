object ProposForm: TProposForm
  Left = 300
  Top = 250
  BorderStyle = bsDialog
  Caption = ' A propos'
  ClientHeight = 236
  ClientWidth = 401
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PopupMenu = PopupMenu1
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Titlebar1: TTitlebar
    Visible = False
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
  end
  object Titlebar2: TTitlebar
    Visible = False
  end
  object Label2: TLabel
    Left = 55
    Top = 116
    Width = 289
    Height = 22
    Alignment = taCenter
    AutoSize = False
    Caption = 'Médecin angiologue'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Label1: TLabel
    Left = 74
    Top = 204
    Width = 56
    Height = 19
    Caption = 'E mail :'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object AsUrlLabel2: TAsUrlLabel
    Left = 135
    Top = 204
    Width = 200
    Height = 18
    Cursor = crHandPoint
    AutoSize = False
    Caption = 'auteur@example.org'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = []
    Layout = tlCenter
    ParentFont = False
    Transparent = True
    HoverCaption = 'auteur@example.org'
    HoverColor = clBtnFace
    HoverFont.Charset = ANSI_CHARSET
    HoverFont.Color = clMaroon
    HoverFont.Height = -16
    HoverFont.Name = 'Arial'
    HoverFont.Style = [fsUnderline]
    HoverAlignment = taLeftJustify
    HoverLayout = tlCenter
    Url = 'mailto:auteur@example.org'
  end
  object AsUrlLabel3: TAsUrlLabel
    Left = 143
    Top = 184
    Width = 206
    Height = 18
    Cursor = crHandPoint
    AutoSize = False
    Caption = 'http://www.example.org'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = []
    Layout = tlTop
    ParentFont = False
    Transparent = True
    HoverCaption = 'http://www.example.org'
    HoverColor = clBtnFace
    HoverFont.Charset = ANSI_CHARSET
    HoverFont.Color = clNavy
    HoverFont.Height = -16
    HoverFont.Name = 'Arial'
    HoverFont.Style = [fsUnderline]
    HoverAlignment = taLeftJustify
    HoverLayout = tlTop
    Url = 'http://www.example.org'
  end
  object Label4: TLabel
    Left = 60
    Top = 184
    Width = 77
    Height = 19
    Caption = 'Site Web :'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object Label5: TLabel
    Left = 55
    Top = 92
    Width = 289
    Height = 22
    Alignment = taCenter
    AutoSize = False
    Caption = 'Docteur Jean Exemple'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Label6: TLabel
    Left = 55
    Top = 72
    Width = 289
    Height = 22
    Alignment = taCenter
    AutoSize = False
    Caption = 'Logiciel développé par le'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object TextFader1: TTextFader
    Left = 26
    Top = 136
    Width = 349
    Height = 25
    Active = True
    Lines.Strings = (
      'Ancien interne des hôpitaux'
      'Certificat d''études spéciales de cardiologie'
      'Certificat d''études spéciales d''angéiologie'
      'Diplôme universitaire d''échographie'
      'Diplôme de phlébologie'
      'Diplôme de médecine du sport'
      'Diplôme universitaire de médecine d''urgence'
      'Diplôme interuniversitaire d''écho-Doppler'
      'Diplôme interuniversitaire de pathologie vasculaire')
    LineDelay = 1250
    Transparent = True
    Color = clWhite
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
  end
  object GradPan2: TGradPan
    Left = -6
    Top = 170
    Width = 414
    Height = 10
    BevelOuter = bvNone
    BorderStyle = bsSingle
    TabOrder = 0
    ColorStart = clWhite
    ColorEnd = clGreen
  end
  object GradPan1: TGradPan
    Left = -6
    Top = 0
    Width = 414
    Height = 64
    BevelOuter = bvNone
    BorderStyle = bsSingle
    TabOrder = 1
    ColorStart = clWhite
    ColorEnd = clGreen
    object Image1: TImage
      Left = 52
      Top = 7
      Width = 306
      Height = 45
      AutoSize = True
      Picture.Data = {@TGIFGraphic:banner_about.bmp@}
      Transparent = True
    end
  end
end
