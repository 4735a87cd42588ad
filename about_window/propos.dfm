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
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
  end
end
